/*
 * Turns layout entries into display objects inside a scene's group. `check` only looks up the
 * modules that a layout names, while `build` works in three passes: it makes each element, runs
 * its controllers and binds it to the scene, then puts the elements into their parents, and
 * finally completes the groups. The passes are separate so that an element may name a group that
 * comes later in the layout.
 */
#include "plugins/Stage/LayoutBuilder.h"

#include "plugins/Stage/primitives.h"

namespace plugins {

using Type = LayoutEntry::Type;

// For the scene "com.game.scene.title", "~Logo" gives "com.game.scene.title.Logo", and
// "/com.other.Logo" gives "com.other.Logo". `PACKAGE` is joined as it stands, so it must end in a
// dot, like the fallback.
std::string resolveModule(const brio::Root& root, std::string_view written, std::string_view scenePath) {
    if (written.starts_with('/'))
        return std::string(written.substr(1));
    if (written.starts_with('~'))
        return std::string(scenePath) + "." + std::string(written.substr(1));
    const std::string* package = root.constants.find<std::string>("PACKAGE");
    return (package ? *package : "com.") + std::string(written);
}

std::vector<std::string> LayoutBuilder::controllersOf(const LayoutEntry& entry) const {
    const bool isView = entry.type == Type::view;
    // For a view, the registered module's list counts and the entry's own `_controller` isn't
    // consulted.
    const Controllers& listed = isView ? modules_.views.at(resolve(entry.className))._controller : entry._controller;
    std::vector<std::string> paths;
    if (listed.namesake && isView) {
        std::string& path = paths.emplace_back(resolve(entry.className));
        // Replaces the first letter of the last part: "com.game.view.vLogo" gives
        // "com.game.view.cLogo". An element's name below is kept whole, with a "c" put before it.
        path[path.rfind('.') + 1] = 'c';
    } else if (listed.namesake) {
        paths.push_back(scenePath_ + ".c" + entry.name);
    }
    for (const std::string& written : listed.paths)
        paths.push_back(resolve(written));
    return paths;
}

// The results are dropped; the lookups matter because they throw. Views are looked up inside
// `controllersOf`.
void LayoutBuilder::check(const Layout& layout) const {
    for (const LayoutEntry& entry : layout)
        for (const std::string& path : controllersOf(entry))
            modules_.controllers.at(path);
}

Ref<DisplayObject> LayoutBuilder::buildElement(const LayoutEntry& entry) const {
    const bool isView = entry.type == Type::view;
    auto element = isView ? modules_.views.at(resolve(entry.className)).construct(entry) : buildPrimitive(root_, entry);
    if (!element)
        return nullptr;
    // A controller sees a view as its constructor made it, but a primitive as its entry describes it.
    if (!isView)
        entry.copyFieldsTo(*element);
    for (const std::string& path : controllersOf(entry))
        modules_.controllers.at(path)(*element);
    // Applied after the controllers, so what the entry says wins over what they set on a view. A
    // group's body waits until `build` has inserted its children.
    if (isView)
        entry.copyFieldsTo(*element);
    else if (entry.type != Type::group)
        addBody(entry, *element);
    return element;
}

void LayoutBuilder::bind(const LayoutEntry& entry, DisplayObject& element, SceneGroup& group,
                         const Scene& scene) const {
    if (!entry.delegate.empty())
        scene.delegates.at(entry.delegate)(element);
    // The handler is looked up and copied now, so a missing one is reported while building and not
    // at the first touch.
    if (!entry.touch.empty())
        element.onTouch(group.scope(),
                        [&element, &group, handler = scene.touchHandlers.at(entry.touch)](const Touch& touch) {
                            return !group.allowTouch || handler(element, touch);
                        });
}

void LayoutBuilder::addBody(const LayoutEntry& entry, DisplayObject& element) const {
    if (entry.bodyType)
        root_.runtime.physics.addBody(element, *entry.bodyType, entry.bodyProperties);
}

void LayoutBuilder::build(const Layout& layout, SceneGroup& group, const Scene& scene) const {
    std::vector<std::pair<const LayoutEntry&, Ref<DisplayObject>>> built;
    for (const LayoutEntry& entry : layout) {
        // One element that can't be made, such as a half-edited one, shouldn't cost the whole scene.
        root_.runtime.log.protect("the layout element " + entry.name, [&] {
            if (const auto element = buildElement(entry)) {
                // Listed before `bind`, so an element whose delegate or touch handler is missing
                // still gets its place in the tree.
                built.emplace_back(entry, element);
                group.collect(*element);
                bind(entry, *element, group, scene);
            }
        });
    }
    // All elements are collected by now, so the order of the layout doesn't matter. One whose
    // parent is missing, is no `SortedGroup` or is the element itself gets removed.
    for (const auto& [entry, element] : built) {
        if (entry.group.empty())
            group.insert(element);
        else if (const auto parent = std::dynamic_pointer_cast<SortedGroup>(group.find(entry.group));
                 parent && parent != element)
            parent->insert(element);
        else
            element->remove();
    }
    // Runs last, when the groups have their children.
    for (const auto& [entry, element] : built) {
        if (entry.type == Type::group) {
            static_cast<Group&>(*element).anchorChildren = true;
            addBody(entry, *element);
        }
    }
}

} // namespace plugins
