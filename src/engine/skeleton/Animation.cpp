/*
 * Works out a skeleton's pose for one moment: bone values build on the setup pose, while
 * attachments, colours and draw order replace what `pose` held.
 */
#include "engine/skeleton/Animation.h"

namespace engine {

void Animation::apply(float time, const Pose& setup, Pose& pose) const {
    for (const BoneTimelines& timelines : bones) {
        const BonePose& rest = setup.bones[timelines.bone];
        BonePose& bone = pose.bones[timelines.bone];
        // Added to the setup pose, not to `pose`, so repeated calls don't pile up: a rest of 30
        // and an angle of 10 give 40 each time.
        if (const auto angle = timelines.rotate.valueAt(time))
            bone.rotation = rest.rotation + *angle;
        if (const auto offset = timelines.translate.valueAt(time))
            bone.position = rest.position + *offset;
        if (const auto factor = timelines.scale.valueAt(time))
            bone.scale = {rest.scale.x * factor->x, rest.scale.y * factor->y};
    }
    for (const SlotTimelines& timelines : slots) {
        SlotPose& slot = pose.slots[timelines.slot];
        if (const auto* key = timelines.attachment.keyAt(time))
            slot.attachment = key->value;
        if (const auto color = timelines.color.valueAt(time))
            slot.color = *color;
    }
    if (const auto* key = drawOrder.keyAt(time))
        pose.drawOrder = key->value;
}

} // namespace engine
