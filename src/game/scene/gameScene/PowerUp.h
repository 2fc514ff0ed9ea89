#pragma once

#include "game/scene/gameScene/FallingObject.h"

namespace game {

/// The shield or double points in a bubble, which a tap bursts.
class PowerUp : public FallingObject {
public:
    PowerUp(Root& root, const PowerUpRecord& record, const brio::Atlas& sheet);

private:
    void tapped() override;
    void reached(const Element& other) override;

    const Power power_;
};

} // namespace game
