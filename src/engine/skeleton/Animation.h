#pragma once

#include "engine/skeleton/Timeline.h"

#include <string>
#include <variant>

namespace engine {

/// A named moment of an animation, with the value that its key carries.
struct AnimationEvent {
    std::string name;
    std::variant<std::monostate, int, float, std::string> value;
};

/// The timelines of one named movement of a skeleton. Times are in seconds.
struct Animation {
    struct BoneTimelines {
        std::size_t bone = 0;
        Timeline<float> rotate;
        Timeline<Point> translate;
        Timeline<Point> scale;
    };

    struct SlotTimelines {
        std::size_t slot = 0;
        Timeline<AttachmentKey> attachment;
        Timeline<Color> color;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    Timeline<std::vector<std::size_t>> drawOrder;
    Timeline<AnimationEvent> events;

    /// Writes into `pose` what the timelines give at `time`, and leaves the rest of it alone.
    void apply(float time, const Pose& setup, Pose& pose) const;
};

} // namespace engine
