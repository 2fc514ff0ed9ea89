#pragma once

#include "brio/Root.h"
#include "engine/display/SkeletonView.h"
#include "engine/skeleton/AnimationState.h"

namespace tidemark {

using namespace vocabulary;

enum class Loop : bool { no, yes };

/// A packed sheet and its frame table. Either alone counts for nothing.
struct SpineSheet {
    std::string imageSheet;
    std::string imageData;
};

/// "spine/baby" is the sheet "spine/baby.png" with the table "spine.baby".
SpineSheet spineSheet(std::string_view path);

/// Reused from report to report, so a member that one doesn't set keeps its last value.
struct SpineReport {
    /// "started" (only without a default animation), "ended", "completed", or a keyed event's name.
    std::string_view phase;
    /// The animation's.
    std::string_view name;
    int trackIndex = 0;
    std::optional<int> loopCount;
    std::variant<std::string, int, float> data;
};

struct SpineOptions {
    SpineSheet sheet;
    /// A folder with one image for each attachment. It wins over the sheet.
    std::string imageDir;
    std::string skin;
    /// The scale at which the skeleton file is read.
    float scale = 1;
    /// Seconds of cross-fade between any two animations.
    float mixTime = 0.5f;
    /// Played at once.
    std::string defaultAnimation;
    Loop loop = Loop::no;
    std::function<void(const SpineReport&)> onEvent;
    Point position;
    /// Advances on every second frame, by a double step.
    bool frameSkip = false;
    /// Lends its rotation and its position, plus the offset, once.
    const DisplayObject* teatherObject = nullptr;
    Point teatherOffset;
};

/// An animated figure or effect. Until its first step it stands, and measures, in its setup pose.
class spineWrapper : public engine::SkeletonView {
public:
    /// Throws when the skeleton file or the frame table can't be read.
    spineWrapper(brio::Root& root, std::string_view path, SpineOptions options);

    engine::AnimationState state;

    /// Replaces what plays on the track, and resumes. Reports a name that the skeleton lacks, and returns false.
    bool play(std::string_view animation, Loop loop = Loop::no, int track = 0);
    /// Queues behind what plays on the track. Doesn't resume.
    void add(std::string_view animation, Loop loop = Loop::no, float delay = 0, int track = 0);
    bool animationExists(std::string_view animation) const;
    /// The last one played or queued; empty after a pause.
    std::string_view currentAnimation() const { return currentAnimation_; }

    void pause();
    void resume();
    bool isPaused() const { return !running_.isActive(); }

    /// Shows at once.
    void setToSetupPose();
    void setColor(float r, float g, float b) { fillColor = {r, g, b}; }
    void destroy() { remove(); }

private:
    spineWrapper(brio::Root& root, const std::shared_ptr<const engine::SkeletonData>& data, SpineOptions& options);

    void connectReports(bool reportStarts);
    void report(std::string_view phase, int track);
    bool select(std::string_view animation);
    void enterFrame();

    brio::Root& root_;
    std::function<void(const SpineReport&)> onEvent_;
    SpineReport report_;
    std::string_view currentAnimation_;
    bool frameSkip_;
    bool skipNext_ = false;
    Handle running_;
};

} // namespace tidemark
