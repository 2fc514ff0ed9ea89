#pragma once

#include "engine/display/Frame.h"
#include "engine/display/Group.h"

namespace engine {

/// A picture of objects that are not on the screen themselves, centred on their origin. It changes only on request.
class Snapshot : public DisplayObject {
public:
    Snapshot(Display& display, Size size);

    /// Always pictured.
    const Ref<Group> group;
    /// Objects to add in front of the picture: `invalidate` moves them into `group`.
    const Ref<Group> canvas;

    /// Takes the picture again before it is next shown.
    void invalidate();

    std::optional<Rect> localBounds() const override { return Rect::around({}, size_); }

protected:
    void draw(Painter& painter, const Brush& brush) override;
    void onRemove() override;

private:
    Size size_;
    Frame picture_;
};

} // namespace engine
