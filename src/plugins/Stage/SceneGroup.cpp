/*
 * Keeps an index of elements by name beside the tree, and places those that have an `Oriented`
 * component, on insertion and whenever the orientation changes.
 */
#include "plugins/Stage/SceneGroup.h"

#include "plugins/Stage/Layout.h"

namespace plugins {

Ref<DisplayObject> SceneGroup::find(std::string_view element) const {
    const auto found = collection_.find(element);
    return found == collection_.end() ? nullptr : found->second;
}

void SceneGroup::collect(DisplayObject& element) {
    if (!element.name.empty())
        collection_.try_emplace(element.name, element.shared_from_this());
}

void SceneGroup::setZ(DisplayObject& object, float layer) {
    object.z = layer;
    sortByZ();
}

void SceneGroup::orientation(bool isDefaultOrientation) {
    isDefaultOrientation_ = isDefaultOrientation;
    for (const auto& child : children())
        orient(*child);
    // Collected elements may stand in nested groups, which the loop over the children misses.
    // Placing one twice does no harm, as its position is computed afresh.
    for (const auto& [key, element] : collection_)
        orient(*element);
}

void SceneGroup::orient(DisplayObject& object) const {
    const Oriented* place = object.component<Oriented>();
    if (!place)
        return;
    Rect area{screen_.screenLeft, screen_.screenTop, screen_.screenRight, screen_.screenBottom};
    // Turned, the axes swap: an area of 320 by 480 becomes 480 by 320.
    if (!isDefaultOrientation_)
        area = {area.top, area.left, area.bottom, area.right};
    // In a width of 320 that starts at 0, from the right with fraction -0.25 and offset 10 gives
    // 320 - 80 + 10 = 250.
    object.x = (place->fromRight ? area.right : area.left) + area.width() * place->fraction.x + place->offset.x;
    object.y = (place->fromBottom ? area.bottom : area.top) + area.height() * place->fraction.y + place->offset.y;
}

void SceneGroup::childInserted(DisplayObject& child) {
    SortedGroup::childInserted(child);
    collect(child);
    orient(child);
}

void SceneGroup::childLeft(DisplayObject& child) {
    // Compares objects, not names, so a child that never got its name can't evict the holder.
    std::erase_if(collection_, [&](const auto& entry) { return entry.second.get() == &child; });
}

void SceneGroup::onRemove() {
    collection_.clear();
    SortedGroup::onRemove();
}

} // namespace plugins
