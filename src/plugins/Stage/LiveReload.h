#pragma once

#include "brio/Root.h"

namespace plugins {

/// The resource that holds a scene module's layout: "layouts/title.json" for "com.game.scene.title".
std::string layoutFile(std::string_view modulePath);

/// Runs a check at every frame in the loop group "stage", and tells it whether the layout files have changed.
class LiveReload {
public:
    explicit LiveReload(brio::Root& root) : root_(root), scope_(root.scope) {}

    /// Replaces the check, from the end of this frame.
    void watch(brio::Callback check);
    /// Whether the scene is another than at the last call, or its file or a monitored one has changed since.
    bool isDue(const std::string& scenePath);
    void monitor(const std::string& modulePath) { watched_.try_emplace(modulePath); }

private:
    std::string read(std::string_view modulePath) const;

    brio::Root& root_;
    std::string scenePath_;
    std::string sceneText_;
    std::map<std::string, std::optional<std::string>> watched_;
    brio::Scope scope_;
};

} // namespace plugins
