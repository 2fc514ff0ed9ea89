#pragma once

#include "drive/Session.h"
#include "drive/player/Skill.h"

namespace tune {

struct VisitResult {
    engine::Duration length;
    int score;
};

/// One simulated player on one device, playing visit after visit. None is continued after the crush.
class Trial {
public:
    Trial(const drive::Skill& skill, std::uint64_t seed);

    /// After the tutorial, in a state of that size class and rank.
    VisitResult visit(const std::string& sizeClass, int rank);
    /// The score that a visit must beat to raise that rank.
    int goal(const std::string& sizeClass, int rank);
    /// Whether one try at that step wins it.
    bool passesTutorial(int step);

private:
    void enter(int tutorialStep, const std::string& sizeClass, int rank);

    const drive::Skill& skill_;
    drive::Session session_;
};

} // namespace tune
