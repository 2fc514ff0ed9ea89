/*
 * Holds what all display objects share: placement, painting, touch, fades and removal. Painting
 * carries transform, colour and clip down from the parent, while hit-testing takes a point the
 * other way, through the inverse transform. Removal ends the object's scope, and that ended scope
 * is what marks it as removed.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Display.h"
#include "engine/display/Painter.h"
#include "engine/time/Scheduler.h"

namespace engine {

DisplayObject::DisplayObject(Display& display) : display_(display), scope_(display.scheduler()) {
    ++display_.objectCount_;
}

// Derived parts are already gone here, so retire reaches only the empty onRemove of this class.
DisplayObject::~DisplayObject() {
    // Only an object whose constructor threw is freed without having been removed.
    if (!isRemoved())
        retire();
}

// For bounds from -50 to 50, an anchor of 0 gives -50, 0.5 gives 0 and 1 gives 50.
Point DisplayObject::anchorIn(const Rect& bounds) const {
    return {bounds.left + anchorX * bounds.width(), bounds.top + anchorY * bounds.height()};
}

Point DisplayObject::pivot() const {
    return anchorIn(localBounds().value_or(Rect()));
}

Transform DisplayObject::transform() const {
    Transform result = Transform::placed({x, y}, rotation, {xScale, yScale});
    // Shifts the object so that its pivot lands on its position. With x 10, scale 2 and a pivot at
    // -50, the origin goes to 10 + 2 * 50 = 110, and the pivot to 110 - 100 = 10.
    const Point origin = result.apply(pivot() * -1);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Transform DisplayObject::contentTransform() const {
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

std::optional<Rect> DisplayObject::boundsInParent() const {
    const auto bounds = localBounds();
    return bounds ? std::optional(transform().apply(*bounds)) : std::nullopt;
}

Rect DisplayObject::contentBounds() const {
    return contentTransform().apply(localBounds().value_or(Rect()));
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->place(*this, parent_->numChildren());
}

void DisplayObject::toBack() {
    if (parent_)
        parent_->place(*this, 0);
}

bool DisplayObject::isShown() const {
    return !isRemoved() && showsItself() && (!parent_ || parent_->isShown());
}

void DisplayObject::remove() {
    if (isRemoved())
        return;
    if (parent_) {
        Group& group = *parent_;
        // The scheduler takes over the group's reference, which keeps this object alive for the
        // rest of the method.
        display_.scheduler().retire(group.release(*this));
        group.childLeft(*this);
    }
    retire();
}

void DisplayObject::retire() {
    // Ends the scope first, so that isRemoved already holds when components and onRemove run, and
    // a remove called from there returns at once.
    scope_.end();
    --display_.objectCount_;
    cancelTransitions();
    touch.clear();
    for (const auto& each : components_)
        each->onRemove();
    onRemove();
}

void DisplayObject::setStageFocus(int touchId) {
    display_.input().setFocus(*this, touchId);
}

void DisplayObject::removeStageFocus() {
    display_.input().releaseFocus(*this);
}

bool DisplayObject::isFocus() const {
    return display_.input().isFocus(*this);
}

void DisplayObject::fadeIn(std::optional<Duration> time, Callback onComplete) {
    fader_.cancel();
    alpha = 0;
    fader_ = scope_.to(*this, {.time = time.value_or(fadeTime), .alpha = 1}, std::move(onComplete));
}

// Starts from the present alpha, unlike fadeIn, which first sets it to 0.
void DisplayObject::fadeOut(std::optional<Duration> time, Callback callback, bool removeAfter) {
    fader_.cancel();
    fader_ = scope_.to(*this, {.time = time.value_or(fadeTime), .alpha = 0}, [this, callback, removeAfter] {
        if (removeAfter)
            remove();
        if (callback)
            callback();
    });
}

void DisplayObject::trackTransition(const Handle& transition) {
    // Clears out finished transitions at each addition, so the list doesn't grow over a long life.
    std::erase_if(transitions_, [](const Handle& each) { return !each.isActive(); });
    transitions_.push_back(transition);
    // A transition started on a removed object is cancelled right away, since retire has already
    // run and won't cancel it.
    if (isRemoved())
        cancelTransitions();
}

void DisplayObject::cancelTransitions() {
    for (const Handle& transition : transitions_)
        transition.cancel();
    transitions_.clear();
}

void DisplayObject::paint(Painter& painter, const Brush& parentBrush) {
    if (!showsItself())
        return;
    // An alpha above 1 counts as 1. A normal blend mode means taking over the parent's, and
    // greyscale on a parent can't be undone by a child.
    draw(painter, {.transform = parentBrush.transform * transform(),
                   .color = parentBrush.color * Color{.a = std::min(alpha, 1.f)},
                   .blend = blendMode == BlendMode::normal ? parentBrush.blend : blendMode,
                   .greyscale = greyscale || parentBrush.greyscale,
                   .clip = parentBrush.clip});
}

bool DisplayObject::hitTest(Point point, std::vector<Ref<DisplayObject>>& listeners) {
    if (!showsItself() && !isHitTestable)
        return false;
    const Transform place = transform();
    // A scale of 0 leaves no inverse, so the determinant is checked before the point is converted.
    if (place.determinant() == 0 || !touches(place.inverse().apply(point), listeners))
        return false;
    // Comes after touches, so listeners found within the object stand before it in the list. An
    // object without listeners still counts as touched.
    if (!touch.empty())
        listeners.push_back(shared_from_this());
    return true;
}

bool DisplayObject::touches(Point local, std::vector<Ref<DisplayObject>>&) {
    const auto bounds = localBounds();
    return bounds && bounds->contains(local);
}

} // namespace engine
