#pragma once

#include "plugins/Stage/Layout.h"
#include "plugins/Stage/Scene.h"
#include "plugins/Stage/SceneGroup.h"

namespace plugins {

struct ViewModule {
    std::function<Ref<DisplayObject>(const LayoutEntry&)> construct;
    Controllers _controller;
};

/// What layouts and scene changes can name, by module path.
struct Modules {
    brio::Registry<std::function<std::unique_ptr<Scene>()>> scenes;
    brio::Registry<ViewModule> views;
    brio::Registry<std::function<void(DisplayObject&)>> controllers;
};

/// A module path as a layout writes it: "/" starts a whole one, "~" one below the scene's, and any other lies below
/// `PACKAGE`.
std::string resolveModule(const brio::Root& root, std::string_view written, std::string_view scenePath);

/// Builds layouts for one scene module.
class LayoutBuilder {
public:
    LayoutBuilder(brio::Root& root, const Modules& modules, std::string scenePath)
        : root_(root), modules_(modules), scenePath_(std::move(scenePath)) {}

    /// Throws when the layout names a view or a controller that doesn't exist.
    void check(const Layout& layout) const;
    /// `scene` binds the layout's delegates and touch handlers; one that it lacks is reported.
    void build(const Layout& layout, SceneGroup& group, const Scene& scene) const;

private:
    std::string resolve(std::string_view written) const { return resolveModule(root_, written, scenePath_); }
    std::vector<std::string> controllersOf(const LayoutEntry& entry) const;
    Ref<DisplayObject> buildElement(const LayoutEntry& entry) const;
    void bind(const LayoutEntry& entry, DisplayObject& element, SceneGroup& group, const Scene& scene) const;
    void addBody(const LayoutEntry& entry, DisplayObject& element) const;

    brio::Root& root_;
    const Modules& modules_;
    std::string scenePath_;
};

} // namespace plugins
