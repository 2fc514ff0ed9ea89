#pragma once

#include "game/scene/gameScene/FallingObject.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// A trap: left alone it is caught, kissed and tossed; tapped, it is caught crying, which is the hero's end.
class Baby : public FallingObject {
public:
    Baby(Root& root, const TrapRecord& record);

private:
    void tapped() override;
    void reached(const Element& other) override;
    void caughtCrying();
    void caughtHappy();

    const Ref<tidemark::spineWrapper> spine_;
    bool crying_ = false;
    bool caught_ = false;
};

} // namespace game
