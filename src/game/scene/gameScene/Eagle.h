#pragma once

#include "game/scene/gameScene/FallingObject.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// A trap: left alone it swoops away over the hero; tapped, it is the hero's end at once.
class Eagle : public FallingObject {
public:
    Eagle(Root& root, const TrapRecord& record);

private:
    void tapped() override;
    void reached(const Element& other) override;

    const Ref<tidemark::spineWrapper> spine_;
    /// Neither tapped nor swooping.
    bool diving_ = true;
};

} // namespace game
