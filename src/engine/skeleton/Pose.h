#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

/// A bone's place in its parent's space.
struct BonePose {
    Point position;
    float rotation = 0;
    Point scale{1, 1};

    Transform transform() const { return Transform::placed(position, rotation, scale); }
};

/// An index into `SlotData::keys`, or nothing for an empty slot.
using AttachmentKey = std::optional<std::size_t>;

struct SlotPose {
    AttachmentKey attachment;
    Color color;
};

/// Everything that an animation can change. Bones and slots stand in the order of their skeleton's data.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    /// Slot indices, from back to front.
    std::vector<std::size_t> drawOrder;

    /// Goes `amount`, from 0 to 1, of the way to another pose of the same skeleton. Bones turn the short way round.
    /// Attachments and the draw order have no in-between, and change at once.
    void blendTowards(const Pose& target, float amount);
};

/// The value `amount` of the way from one to the other. An amount beyond 0 to 1 overshoots, except for colours.
float between(float from, float to, float amount);
Point between(Point from, Point to, float amount);
Color between(Color from, Color to, float amount);

} // namespace engine
