#pragma once

#include "game/view/View.h"

namespace game {

class Carousel;
class CostumeCollection;
class vCandidateInfo;
class vCollectInfo;

/// The shop's carousel with its texts, around the screen's centre. It reports every selection, also its first, as
/// `AVATARLIST.heroState`, and unlocks the selected costume on `AVATARLIST.heroBuy`.
class HeroCollection : public View {
public:
    explicit HeroCollection(Root& root);

    const Ref<CostumeCollection> avatars;

    /// Moves to the chosen costume, which has just been unlocked elsewhere.
    void reload();
    /// Selects a costume and moves it to the middle at once. From 1.
    void jumpTo(int costumeIndex);
    /// No touch changes the selection from now on.
    void freeze();

private:
    void onHeroBuy();
    void updateInfo();

    Ref<Carousel> carousel_;
    Ref<vCandidateInfo> candidateInfo_;
    Ref<vCollectInfo> collectInfo_;
    Ref<Image> notAvailable_;
};

} // namespace game
