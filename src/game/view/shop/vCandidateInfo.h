#pragma once

#include "game/view/View.h"

namespace game {

struct Costume;

/// What the shop says around the selected costume: its name above, its line and its hero's collection below.
class vCandidateInfo : public View {
public:
    explicit vCandidateInfo(Root& root);

    Ref<Text> collect;

    void describe(const Costume& costume, bool locked);
    /// Fills a star for each collected costume. A full collection turns them all to gold.
    void updateStarInfo(int collected);

private:
    struct Star {
        Ref<Image> empty, filled, gold;
    };

    Ref<Group> lock_;
    Ref<Image> lockLeft_, lockRight_;
    Ref<Text> name_, info_;
    std::vector<Star> stars_;
};

} // namespace game
