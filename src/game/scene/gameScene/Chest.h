#pragma once

#include "game/data/TreasureTable.h"
#include "game/scene/gameScene/FallingObject.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// A treasure chest. Left untapped, it lands, hops aside and waits for `GAME.treasure` to open it.
class Chest : public FallingObject {
public:
    /// `index` counts the mission's chests from 0: they open one after another. Each pays one draw of `treasures`.
    Chest(Root& root, const ChestRecord& record, int index, const TreasureTable& treasures);

private:
    void tapped() override;
    void reached(const Element& other) override;
    void drawPrize();
    void open();

    const TreasureTable& treasures_;
    const Ref<tidemark::spineWrapper> spine_;
    /// The coins it pays when it opens.
    int prize_ = 0;
    /// Neither tapped nor landed.
    bool falling_ = true;
};

} // namespace game
