#pragma once

#include "engine/display/DisplayObject.h"

#include <span>

namespace engine {

/// Display objects drawn in order, the first at the back.
class Group : public DisplayObject {
public:
    explicit Group(Display& display) : DisplayObject(display) {}
    ~Group() override;

    /// Makes the anchor count, on the bounds of the children. Otherwise the group's origin sits at its position.
    bool anchorChildren = false;

    /// Moves objects here from wherever they are, each in front of the one before. Removed objects are passed over.
    template <class... Objects>
    void insert(const Ref<Objects>&... objects) {
        (insert(*objects), ...);
    }
    void insert(DisplayObject& object) { insertAt(numChildren(), object); }
    /// Index 0 is the back.
    void insertAt(std::size_t index, DisplayObject& object);

    std::size_t numChildren() const { return children_.size(); }
    /// Not to be kept across an insertion or a removal.
    std::span<const Ref<DisplayObject>> children() const { return children_; }
    void removeChildren();
    /// By ascending `z`. Equal children keep their order.
    void sortByZ();

    std::optional<Rect> localBounds() const override;

protected:
    Point pivot() const override;
    void draw(Painter& painter, const Brush& brush) override;
    bool touches(Point local, std::vector<Ref<DisplayObject>>& listeners) override;
    /// An override must call this one, which removes the children.
    void onRemove() override { removeChildren(); }

    virtual void childInserted(DisplayObject&) {}
    /// The child was removed, or moved to another group.
    virtual void childLeft(DisplayObject&) {}

private:
    friend DisplayObject;

    void place(DisplayObject& object, std::size_t index);
    Ref<DisplayObject> release(DisplayObject& child);

    std::vector<Ref<DisplayObject>> children_;
};

} // namespace engine
