/*
 * Plays skeleton animations on a display object. The constructor takes the skeleton data from a
 * shared cache, picks a source for attachment images, connects the reports, and sets position and
 * setup pose before it starts a default animation. From then on play and add only change the
 * animation state; the connected enterFrame advances that state, applies it to the skeleton and
 * redraws. Pausing drops this connection and leaves the state as it is, so resuming goes on from
 * the same point.
 */
#include "tidemark/spineWrapper.h"

#include <fmt/core.h>

namespace tidemark {

namespace {

/// Animations advance by the frame, whatever time really passed.
constexpr float delta = engine::secondsPerStep;

using SharedData = std::shared_ptr<const engine::SkeletonData>;

// The scale is applied while parsing, so it is part of the key: one file at 1 and at 0.5 makes two
// entries.
const SharedData& skeletonData(engine::Assets& assets, std::string_view path, float scale) {
    return assets.shared<SharedData>(fmt::format("{}@{}", path, scale), [&] {
        const auto text = assets.files().read(path);
        try {
            // Thrown inside the try so that an unreadable file gets its path in the message, just
            // as a parse error does.
            if (!text)
                throw std::runtime_error("the file can't be read");
            return std::make_shared<const engine::SkeletonData>(engine::SkeletonData::parse(*text, scale));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        }
    });
}

engine::SkeletonView::ImageHook imageHook(engine::Runtime& runtime, const SpineOptions& options) {
    using Found = std::optional<engine::Frame>;
    engine::Assets& assets = runtime.assets;
    // The hooks keep references to the assets, a table or the log, which must therefore outlive
    // the view. The folder and the table's name are copied, as the options don't last.
    if (!options.imageDir.empty())
        return [&assets, folder = options.imageDir](const std::string& name) {
            auto texture = assets.texture(fmt::format("{}/{}.png", folder, name));
            return texture ? Found(engine::Frame::whole(std::move(texture))) : std::nullopt;
        };
    const auto& [imageSheet, imageData] = options.sheet;
    if (imageSheet.empty() || imageData.empty())
        return [](const std::string&) { return Found(); };
    const engine::FrameTable& table = assets.frameTable(imageData);
    return [&log = runtime.log, &table, tableName = imageData,
            sheet = engine::ImageSheet(assets.texture(imageSheet), table)](const std::string& name) {
        const auto number = table.getFrameIndex(name);
        // A missing frame is logged and the attachment goes without a picture; nothing is thrown.
        if (!number)
            log.fault(fmt::format("{} has no frame \"{}\"", tableName, name));
        return number ? Found(sheet.frame(*number)) : std::nullopt;
    };
}

} // namespace

SpineSheet spineSheet(std::string_view path) {
    SpineSheet sheet{std::string(path) + ".png", std::string(path)};
    std::ranges::replace(sheet.imageData, '/', '.');
    return sheet;
}

// The options are passed on as an lvalue, so that the private constructor can move the listener
// out of them.
spineWrapper::spineWrapper(brio::Root& root, std::string_view path, SpineOptions options)
    : spineWrapper(root, skeletonData(root.runtime.assets, path, options.scale), options) {}

spineWrapper::spineWrapper(brio::Root& root, const SharedData& data, SpineOptions& options)
    : SkeletonView(root.runtime.display, data, imageHook(root.runtime, options)),
      state(engine::AnimationStateData(data, options.mixTime)), root_(root), onEvent_(std::move(options.onEvent)),
      frameSkip_(options.frameSkip) {
    if (!options.skin.empty() && !skeleton.setSkin(options.skin))
        root.runtime.log.fault("No skin named " + options.skin);
    // Without a listener nothing is connected, which is why report can call onEvent_ untested. It
    // comes before the default animation so that no report is missed.
    if (onEvent_)
        connectReports(options.defaultAnimation.empty());
    setPosition(options.position);
    if (const DisplayObject* tether = options.teatherObject) {
        rotation = tether->rotation;
        setPosition(tether->position() + options.teatherOffset);
    }
    setToSetupPose();
    if (!options.defaultAnimation.empty())
        play(options.defaultAnimation, options.loop);
}

void spineWrapper::connectReports(bool reportStarts) {
    if (reportStarts)
        state.reports.onStart = [this](int track) { report("started", track); };
    state.reports.onEnd = [this](int track) { report("ended", track); };
    state.reports.onComplete = [this](int track, int loopCount) {
        report_.loopCount = loopCount;
        report("completed", track);
    };
    state.reports.onEvent = [this](int track, const engine::AnimationEvent& event) {
        // Clears what an earlier report left, since a keyed event has no loop count and may have
        // no value.
        report_.loopCount.reset();
        report_.data = "";
        std::visit(
            [this](const auto& value) {
                // The visited value is a const reference, so the comparison must name that type
                // too. An event without a value keeps the empty text.
                if constexpr (!std::is_same_v<decltype(value), const std::monostate&>)
                    report_.data = value;
            },
            event.value);
        report(event.name.empty() ? std::string_view("unknown") : event.name, track);
    };
}

void spineWrapper::report(std::string_view phase, int track) {
    if (isRemoved())
        return;
    // Phase and name are views, so a listener that wants them later has to copy them.
    report_.phase = phase;
    report_.trackIndex = track;
    report_.name = state.current(track)->name;
    onEvent_(report_);
}

bool spineWrapper::animationExists(std::string_view animation) const {
    return skeleton.data().findAnimation(animation) != nullptr;
}

bool spineWrapper::select(std::string_view animation) {
    if (isRemoved())
        return false;
    const engine::Animation* found = skeleton.data().findAnimation(animation);
    if (found) {
        // Takes the name from the skeleton data, because the argument may be a view of a string
        // that is gone after the call.
        currentAnimation_ = found->name;
    } else {
        root_.runtime.log.countFault();
        root_.print({"WARNING: Animation not found:", animation});
    }
    return found != nullptr;
}

bool spineWrapper::play(std::string_view animation, Loop loop, int track) {
    // Comes first, so even an unknown name sets a paused view going again, with what its tracks
    // already hold.
    resume();
    return select(animation) && state.setAnimation(track, animation, loop == Loop::yes);
}

void spineWrapper::add(std::string_view animation, Loop loop, float delay, int track) {
    if (select(animation))
        state.addAnimation(track, animation, loop == Loop::yes, delay);
}

void spineWrapper::pause() {
    if (isPaused())
        return;
    running_.cancel();
    currentAnimation_ = {};
}

void spineWrapper::resume() {
    // A second connection would advance the animation twice in each frame.
    if (isPaused())
        running_ = root_.runtime.enterFrame.connect(scope(), [this] { enterFrame(); });
}

void spineWrapper::setToSetupPose() {
    skeleton.setToSetupPose();
    // A paused view has no enterFrame to draw the new pose.
    redraw();
}

void spineWrapper::enterFrame() {
    // The exchange returns the old flag and flips it: frame 1 advances, frame 2 returns, frame 3
    // advances. Each advance covers two steps, so four frames still add up to 4 * delta.
    if (frameSkip_ && std::exchange(skipNext_, !skipNext_))
        return;
    state.update(frameSkip_ ? 2 * delta : delta);
    state.apply(skeleton);
    redraw();
}

} // namespace tidemark
