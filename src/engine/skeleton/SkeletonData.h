#pragma once

#include "engine/skeleton/Animation.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    BlendMode blend = BlendMode::normal;
    /// The names by which the skins and the animations know this slot's attachments.
    std::vector<std::string> keys;
};

/// An image fixed to the bone of its slot.
struct Attachment {
    /// The frame, or the single image, that it shows.
    std::string name;
    /// Includes the scale at which the file was read.
    Transform placement;
    std::optional<float> width;
    std::optional<float> height;

    /// Maps an image of this size, centred on its origin, into the bone's space.
    Transform transform(Size image) const;
};

struct Skin {
    std::string name;
    /// By slot index and key index. An entry without an attachment leaves the slot empty.
    std::map<std::pair<std::size_t, std::size_t>, std::optional<Attachment>> attachments;
};

/// A skeleton file as read (see docs/skeletons.md). It never changes, so any number of skeletons can share it.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    Pose setupPose;
    Skin defaultSkin{"default", {}};
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    /// Reads the JSON text with every length multiplied by `scale`. Throws std::runtime_error, naming the cause, when
    /// the text is malformed.
    static SkeletonData parse(std::string_view text, float scale = 1);

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

} // namespace engine
