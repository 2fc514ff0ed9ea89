/*
 * Changes scenes and keeps their groups oriented. `renderScene` passes a request to `change`,
 * directly or, with live layouts, through a check at each frame. `change` announces it and leaves
 * it in `waiting_`, from where `carryOutChange` takes it, at once or after a pause. That reads the
 * new layout, removes the old scene, makes the new one and builds its group. Groups are also
 * remembered weakly, so that a turn of the device reaches those still alive.
 */
#include "plugins/Stage/Stage.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace plugins {

namespace {

// A device lying flat has no shape, which lets callers keep what they had.
std::optional<ScreenShape> shapeOf(engine::Orientation orientation) {
    using enum engine::Orientation;
    if (orientation == faceUp || orientation == faceDown)
        return std::nullopt;
    return orientation == portrait || orientation == portraitUpsideDown ? ScreenShape::portrait
                                                                        : ScreenShape::landscape;
}

} // namespace

Stage::Stage(brio::Root& root, const Parameters& parameters)
    : root_(root), defaultOrientation_(parameters.defaultOrientation), scene_(std::make_shared<Scene>(root)),
      liveReload_(root), scope_(root.scope) {
    // Without a default orientation, groups are never placed by `orientation` and turns aren't
    // heard.
    if (!defaultOrientation_)
        return;
    // Lying flat at the start counts as the default orientation.
    isDefaultOrientation_ =
        shapeOf(root.runtime.facts.orientation).value_or(*defaultOrientation_) == defaultOrientation_;
    // True when the measured screen contradicts the default, such as 480 by 320 for portrait.
    if ((root.screenWidth > root.screenHeight) == (defaultOrientation_ == ScreenShape::portrait))
        root.computeScreenMetrics(true);
    if (parameters.autoOrient)
        root.runtime.orientation.connect(scope_, [this](engine::Orientation turned) { onOrientation(turned); });
}

Stage::~Stage() {
    removeScene();
    root_.runtime.scheduler.freeRetired();
}

void Stage::renderScene(std::string_view sceneName, bool force, std::any parameters) {
    const std::string written = (sceneName.starts_with('/') ? "" : "scene.") + std::string(sceneName);
    Request request{std::string(sceneName), resolveModule(root_, written, {}), force, std::move(parameters)};
    // An unknown scene throws here, before anything has changed.
    modules.scenes.at(request.path);
    const bool* live = root_.constants.find<bool>("LAYOUT");
    if (!live || !*live)
        return change(request);
    // Nothing is rendered yet: the check at the next frames finds the new path due, or obeys
    // `force` if the scene is the same.
    watched_ = std::move(request);
    liveReload_.watch([this] { checkForChange(); });
}

void Stage::checkForChange() {
    const bool due = liveReload_.isDue(watched_->path);
    if (due)
        refreshTimer_.cancel();
    if (!due && !watched_->force)
        return;
    // A trial reading, so that a broken file leaves the current scene standing. Dropping `force`
    // keeps the error from being logged at every frame; the next attempt waits for another edit or
    // request.
    try {
        readLayout(watched_->path);
    } catch (const std::runtime_error& error) {
        watched_->force = false;
        return root_.runtime.log.write(error.what());
    }
    // Passes a copy, since a listener may call `renderScene` and replace `watched_` while `change`
    // still uses the request.
    change(Request(*watched_));
}

// A timer that is already running keeps its interval. It only sets `force`; the check at each
// frame does the rendering.
void Stage::setRefreshInterval(std::optional<Duration> interval) {
    if (!interval)
        refreshTimer_.cancel();
    else if (!refreshTimer_.isActive())
        refreshTimer_ = scope_.every(*interval, [this] {
            if (watched_)
                watched_->force = true;
        });
}

void Stage::change(const Request& request) {
    lastPath_ = request.path;
    root_.dispatcher.send(STAGE.change, {request.path, request.parameters, isDefaultOrientation_});
    waiting_ = request;
    // Tested after the message, so a pause that a listener sets holds the request until
    // `resumeChange`. A newer request replaces a waiting one.
    if (!paused_)
        carryOutChange();
}

void Stage::resumeChange() {
    if (waiting_)
        carryOutChange();
}

void Stage::carryOutChange() {
    // The callers make sure that a request is waiting. It is taken out first, so that it can't be
    // carried out twice.
    const Request request = *std::exchange(waiting_, std::nullopt);
    paused_ = false;
    // The request is being met; left set, `force` would render the scene again at every frame.
    if (watched_ && watched_->path == request.path)
        watched_->force = false;
    // Read before the old scene goes, so a faulty layout throws while that one still stands.
    const Layout layout = readLayout(request.path);
    removeScene();
    // Must precede `build`, which binds the elements to `scene_`.
    scene_ = modules.scenes.at(request.path)();
    current_ = build(layout, request.path, request.parameters);
    current_->sceneName = request.sceneName;
    root_.dispatcher.send(STAGE.ready, {request.path, request.parameters, isDefaultOrientation_, current_.get()});
}

void Stage::removeScene() {
    if (current_)
        current_->remove();
    scene_->end();
    root_.runtime.scheduler.retire(scene_);
    // A plain scene fills the gap, so `scene_` is never null for `build` or the next removal.
    scene_ = std::make_shared<Scene>(root_);
}

Layout Stage::readLayout(const std::string& path) const {
    const std::string file = layoutFile(path);
    const engine::Json table = engine::readJson(root_.runtime.files, file);
    try {
        Layout layout = parseLayout(table, root_);
        LayoutBuilder(root_, modules, path).check(layout);
        return layout;
    } catch (const std::runtime_error& error) {
        // Adds the file to the element and field: "layouts/title.json: logo.widht: no such field".
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

Ref<SceneGroup> Stage::render(std::string_view modulePath, const std::any& parameters) {
    // A "~" path lies below the scene requested last, even if that change is still waiting.
    const std::string path = resolveModule(root_, modulePath, lastPath_);
    return build(readLayout(path), path, parameters);
}

Ref<SceneGroup> Stage::render(const Layout& layout, const std::any& parameters) {
    return build(layout, lastPath_, parameters);
}

Ref<SceneGroup> Stage::build(const Layout& layout, const std::string& path, const std::any& parameters) {
    auto group = root_.display.make<SceneGroup>(root_.display.cache, root_);
    // Drops the groups that are gone, so the list doesn't grow with each build.
    std::erase_if(liveGroups_, [](const auto& known) { return known.expired(); });
    liveGroups_.push_back(group);
    LayoutBuilder(root_, modules, path).build(layout, *group, *scene_);
    if (defaultOrientation_)
        group->orientation(isDefaultOrientation_);
    root_.dispatcher.send(STAGE.render, {path, parameters, isDefaultOrientation_, group.get()});
    return group;
}

void Stage::onOrientation(engine::Orientation orientation) {
    const auto shape = shapeOf(orientation);
    // Laid flat, the device keeps its last orientation and no message goes out.
    if (!shape)
        return;
    isDefaultOrientation_ = shape == defaultOrientation_;
    for (const auto& known : liveGroups_)
        if (const auto group = known.lock())
            group->orientation(isDefaultOrientation_);
    root_.dispatcher.send(STAGE.orientation, {*shape, isDefaultOrientation_});
}

} // namespace plugins
