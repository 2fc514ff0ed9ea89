/*
 * Interpolates single values and whole poses, the latter in place and bone by bone.
 */
#include "engine/skeleton/Pose.h"

namespace engine {

float between(float from, float to, float amount) {
    return from + (to - from) * amount;
}

Point between(Point from, Point to, float amount) {
    return from + (to - from) * amount;
}

Color between(Color from, Color to, float amount) {
    const auto part = [&](float Color::*member) {
        // Curves may overshoot, so the amount can take a channel out of its range.
        return std::clamp(between(from.*member, to.*member, amount), 0.f, 1.f);
    };
    return {part(&Color::r), part(&Color::g), part(&Color::b), part(&Color::a)};
}

void Pose::blendTowards(const Pose& target, float amount) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& bone = bones[i];
        bone.position = between(bone.position, target.bones[i].position, amount);
        // From 350 to 10 the remainder is 20, not -340, so half-way stands at 360. The sum isn't
        // wrapped, as angles a full turn apart look the same.
        bone.rotation += std::remainder(target.bones[i].rotation - bone.rotation, 360.f) * amount;
        bone.scale = between(bone.scale, target.bones[i].scale, amount);
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = {target.slots[i].attachment, between(slots[i].color, target.slots[i].color, amount)};
    drawOrder = target.drawOrder;
}

} // namespace engine
