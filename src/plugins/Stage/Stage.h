#pragma once

#include "plugins/Stage/LayoutBuilder.h"
#include "plugins/Stage/LiveReload.h"
#include "plugins/Stage/events.h"

namespace plugins {

/// The scene composer: it owns the one scene on screen and replaces it on request.
///
/// A change sends `STAGE.change`, waits while it is paused, removes the old scene, makes the new one, builds its
/// layout, and sends `STAGE.render` and `STAGE.ready`.
class Stage : public brio::Plugin {
public:
    static constexpr std::string_view name = "Stage";
    static constexpr const StageNamespace& events = STAGE;

    struct Parameters {
        std::optional<ScreenShape> defaultOrientation;
        bool autoOrient = false;
    };

    Stage(brio::Root& root, const Parameters& parameters);
    ~Stage() override;

    Modules modules;

    /// Of several requests during a held change, the last wins. With `LAYOUT` set, the change starts a frame later,
    /// repeats whenever the layout file changes, and needs `force` to rebuild the scene already shown.
    void renderScene(std::string_view sceneName = "scene", bool force = false, std::any parameters = {});
    /// Called while hearing "change", holds that change until `resumeChange`.
    void pauseChange() { paused_ = true; }
    void resumeChange();

    /// Builds a layout beside the current scene, which binds its delegates, and sends "render".
    Ref<SceneGroup> render(std::string_view modulePath, const std::any& parameters = {});
    Ref<SceneGroup> render(const Layout& layout, const std::any& parameters = {});
    /// Null before the first scene.
    const Ref<SceneGroup>& getCurrentScene() const { return current_; }

    // For working on layouts.
    /// Ends the scene, and shows no other.
    void removeScene();
    /// Rebuilds the scene of the live reload that often. No interval stops it.
    void setRefreshInterval(std::optional<Duration> interval);
    /// Makes the live reload watch another module's file.
    void monitor(const std::string& modulePath) { liveReload_.monitor(modulePath); }

private:
    struct Request {
        std::string sceneName;
        std::string path;
        bool force = false;
        std::any parameters;
    };

    void checkForChange();
    void change(const Request& request);
    void carryOutChange();
    Layout readLayout(const std::string& path) const;
    Ref<SceneGroup> build(const Layout& layout, const std::string& path, const std::any& parameters);
    void onOrientation(engine::Orientation orientation);

    brio::Root& root_;
    std::optional<ScreenShape> defaultOrientation_;
    bool isDefaultOrientation_ = true;
    std::shared_ptr<Scene> scene_;
    Ref<SceneGroup> current_;
    std::vector<std::weak_ptr<SceneGroup>> liveGroups_;
    std::string lastPath_;
    std::optional<Request> waiting_;
    bool paused_ = false;
    LiveReload liveReload_;
    /// The request that the live reload keeps an eye on.
    std::optional<Request> watched_;
    Handle refreshTimer_;
    Scope scope_;
};

} // namespace plugins
