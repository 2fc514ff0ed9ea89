#pragma once

#include "game/scene/gameScene/FallingObject.h"

namespace game {

/// A coin that was knocked loose. It lies where it lands until `GAME.treasure` pays it.
class Coin : public FallingObject {
public:
    /// `index` counts the mission's coins from 0: they pay one after another.
    Coin(Root& root, const CoinRecord& record, int index, const brio::Atlas& sheet, int reward = 1);

    /// It can't be tapped, and it pays even from outside the screen.
    void loop() override {}

private:
    void reached(const Element& other) override;
    void pay();

    const int reward_;
    bool hitGround_ = false;
};

} // namespace game
