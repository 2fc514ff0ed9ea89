#pragma once

#include "game/scene/gameScene/FallingObject.h"

namespace game {

/// A pie. It counts when it reaches the hero untapped.
class PickUp : public FallingObject {
public:
    PickUp(Root& root, const PieRecord& record, const brio::Atlas& sheet);

private:
    void tapped() override;
    void reached(const Element& other) override;
};

} // namespace game
