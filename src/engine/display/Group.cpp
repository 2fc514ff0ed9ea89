/*
 * Owns an ordered list of children and passes drawing, bounds and touches on to them. A child has
 * one parent at a time: `insertAt` takes it out of its old group through `place` and `release`,
 * and calls the hooks only once both lists and the parent pointer are settled.
 */
#include "engine/display/Group.h"

#include "engine/display/Painter.h"

#include <stdexcept>

namespace engine {

Group::~Group() {
    removeChildren();
}

void Group::insertAt(std::size_t index, DisplayObject& object) {
    if (object.isRemoved())
        return;
    // A removed group takes nothing in, so the object is removed too.
    if (isRemoved())
        return object.remove();
    for (const Group* around = this; around; around = around->parent_)
        if (around == &object)
            throw std::logic_error("A group can't be put inside itself");
    Group* const former = object.parent_;
    place(object, index);
    if (former && former != this)
        former->childLeft(object);
    childInserted(object);
    object.inserted();
}

void Group::place(DisplayObject& object, std::size_t index) {
    // This reference keeps the object alive between the two lists. Releasing first also means that
    // `index` counts without the object: moving A to index 2 in A, B, C gives B, C, A.
    Ref<DisplayObject> child = object.parent_ ? object.parent_->release(object) : object.shared_from_this();
    object.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, numChildren())), std::move(child));
}

Ref<DisplayObject> Group::release(DisplayObject& child) {
    // From the front, where the objects that come and go are.
    const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](auto& each) { return &*each == &child; });
    Ref<DisplayObject> released = std::move(*found);
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    return released;
}

void Group::removeChildren() {
    // The loop ends because `remove` takes the child out of `children_`.
    while (!children_.empty())
        children_.back()->remove();
}

void Group::sortByZ() {
    // An insertion sort: stable, free of allocation, and quick on children that are nearly in order.
    const auto below = [](const auto& a, const auto& b) { return a->z < b->z; };
    for (auto next = children_.begin(); next != children_.end(); ++next)
        std::rotate(std::upper_bound(children_.begin(), next, *next, below), next, next + 1);
}

std::optional<Rect> Group::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : children_)
        if (const auto bounds = child->boundsInParent())
            all = all ? all->united(*bounds) : *bounds;
    return all;
}

Point Group::pivot() const {
    return anchorChildren ? DisplayObject::pivot() : Point();
}

void Group::draw(Painter& painter, const Brush& brush) {
    const Brush tinted = brush.tinted(fillColor);
    for (const auto& child : children_)
        child->paint(painter, tinted);
}

bool Group::touches(Point local, std::vector<Ref<DisplayObject>>& listeners) {
    bool touched = false;
    for (std::size_t i = children_.size(); i-- > 0;)
        touched |= children_[i]->hitTest(local, listeners);
    return touched;
}

} // namespace engine
