/*
 * Finds the parts of a skeleton by name and fits attachment images to their wanted size. The
 * lookups search a list from the front, so of equal names the first one wins.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        return std::nullopt;
    return found - list.begin();
}

} // namespace

Transform Attachment::transform(Size image) const {
    // A wanted width of 50 for an image 100 wide gives 0.5. Without a wanted size, or for an image
    // without extent, the factor is 1, which also avoids dividing by zero.
    const auto stretch = [](std::optional<float> wanted, float own) { return wanted && own > 0 ? *wanted / own : 1; };
    return placement * Transform::placed({}, 0, {stretch(width, image.width), stretch(height, image.height)});
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    // The default skin is kept outside `skins`, so it needs its own check.
    if (name == defaultSkin.name)
        return &defaultSkin;
    const auto index = indexOf(skins, name);
    return index ? &skins[*index] : nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto index = indexOf(animations, name);
    return index ? &animations[*index] : nullptr;
}

} // namespace engine
