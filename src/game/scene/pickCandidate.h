#pragma once

#include "game/scene/MenuScene.h"

namespace game {

class AvatarCollection;
class Carousel;

/// A new player's first choice: the candidate whose everyday look they get for free.
class pickCandidate : public MenuScene {
public:
    explicit pickCandidate(Root& root);

private:
    void build(const SceneParameters&) override;
    void leave() override;
    void addHeading();
    void showName();
    void onChoose();

    Ref<AvatarCollection> avatars_;
    Ref<Carousel> carousel_;
    Ref<Text> nameText_;
};

} // namespace game
