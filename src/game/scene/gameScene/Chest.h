#pragma once

#include "game/scene/gameScene/FallingObject.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// A treasure chest. Left untapped, it lands, hops aside and waits for `GAME.treasure` to open it.
class Chest : public FallingObject {
public:
    /// `index` counts the mission's chests from 0: they open one after another.
    Chest(Root& root, const ChestRecord& record, int index);

private:
    void tapped() override;
    void reached(const Element& other) override;
    void open();

    const Ref<tidemark::spineWrapper> spine_;
    /// Neither tapped nor landed.
    bool falling_ = true;
};

} // namespace game
