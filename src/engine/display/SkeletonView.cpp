/*
 * Turns the skeleton's pose into a list of pieces, which the bounds and the drawing then read. A
 * change to the skeleton therefore shows only after the next `redraw`.
 */
#include "engine/display/SkeletonView.h"

#include "engine/display/Painter.h"

namespace engine {

SkeletonView::SkeletonView(Display& display, std::shared_ptr<const SkeletonData> data, ImageHook imageHook)
    : DisplayObject(display), skeleton(std::move(data)), imageHook_(std::move(imageHook)) {
    pieces_.reserve(skeleton.data().slots.size());
}

void SkeletonView::redraw() {
    // Removal drops the hook, and calling an empty one would throw.
    if (isRemoved())
        return;
    skeleton.updateWorldTransform();
    pieces_.clear();
    for (const std::size_t slot : skeleton.drawOrder()) {
        const Attachment* attachment = skeleton.attachment(slot);
        if (!attachment)
            continue;
        // An empty answer is stored too, so the hook isn't asked again. Pieces can point into the
        // map, since its elements stay in place while it grows.
        const auto [entry, isNew] = frames_.try_emplace(attachment);
        auto& frame = entry->second;
        if (isNew)
            frame = imageHook_(attachment->name);
        if (frame)
            pieces_.push_back({&*frame, skeleton.slotTransform(slot) * attachment->transform(frame->size),
                               skeleton.color(slot), skeleton.data().slots[slot].blend});
    }
}

std::optional<Rect> SkeletonView::localBounds() const {
    std::optional<Rect> all;
    for (const Piece& piece : pieces_) {
        const Rect bounds = piece.transform.apply(Rect::around({}, piece.frame->size));
        all = all ? all->united(bounds) : bounds;
    }
    return all;
}

void SkeletonView::draw(Painter& painter, const Brush& brush) {
    for (const Piece& piece : pieces_) {
        Brush own = brush.tinted(fillColor * piece.color);
        own.transform = brush.transform * piece.transform;
        // A normal slot keeps the blend mode inherited from the groups around the view.
        if (piece.blend != BlendMode::normal)
            own.blend = piece.blend;
        painter.frame(own, *piece.frame);
    }
}

void SkeletonView::onRemove() {
    // The pieces point into `frames_`, so the two must be emptied together.
    pieces_.clear();
    frames_.clear();
    imageHook_ = nullptr;
}

} // namespace engine
