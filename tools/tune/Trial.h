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
    /// Every state but the visited one has `otherRanks`, which raises the least speed of debris.
    Trial(const drive::Skill& skill, std::uint64_t seed, int otherRanks);

    /// After the tutorial, in a state of that size class and rank.
    VisitResult visit(const std::string& sizeClass, int rank);
    /// The score that a visit must beat to raise that rank.
    int goal(const std::string& sizeClass, int rank);
    /// Whether one try at that step wins it.
    bool passesTutorial(int step);

private:
    void enter(int tutorialStep, const std::string& sizeClass, int rank);

    const drive::Skill& skill_;
    int otherRanks_;
    drive::Session session_;
};

} // namespace tune
