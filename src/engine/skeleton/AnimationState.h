#pragma once

#include "engine/skeleton/AnimationStateData.h"

#include <functional>

namespace engine {

class Skeleton;

/// What a skeleton is playing, on numbered tracks. A higher track overrides the lower ones where it has timelines.
/// Times are in seconds. `update` and `apply` don't allocate.
class AnimationState {
public:
    /// While a report runs, its animation is the track's `current` one. A report may set, add and clear animations,
    /// and then has the last word; it must not update or destroy the state.
    struct Reports {
        std::function<void(int track)> onStart;
        /// The animation is being replaced or cleared. One that merely holds its last pose has not ended.
        std::function<void(int track)> onEnd;
        /// A loop, or the single run, is over.
        std::function<void(int track, int loopCount)> onComplete;
        std::function<void(int track, const AnimationEvent&)> onEvent;
    };

    explicit AnimationState(AnimationStateData data);

    Reports reports;

    AnimationStateData& data() { return data_; }

    /// Starts the animation at once and drops the track's queue. Returns false, and changes nothing, when there is no
    /// such animation.
    bool setAnimation(int track, std::string_view name, bool loop);

    /// Queues the animation behind the track's last one, or starts it on an empty track. A positive `delay` counts
    /// from the start of that last one. Any other is added to its end, which for a loop is the end of the current
    /// round. Returns false, and changes nothing, when there is no such animation.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);

    void clearTrack(int track);

    /// Null for an empty track.
    const Animation* current(int track) const;

    /// Moves time on and makes the reports that fall due.
    void update(float seconds);

    /// Poses a skeleton of the same data. With nothing on any track, it keeps the pose it has.
    void apply(Skeleton& skeleton);

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        /// While it is queued: the time of the entry before it at which it takes over.
        double startsAt = 0;
        double time = 0;
        float fadeIn = 0;
        /// Set once it has given way to the queue: it fades out standing at this time of its animation.
        std::optional<float> heldAt;
        int loopsReported = 0;
        std::size_t eventsReported = 0;
        bool endReported = false;

        int loopsDone() const;
        float animationTime() const;
        float weight() const { return time < fadeIn ? static_cast<float>(time / fadeIn) : 1; }
    };

    struct Track {
        /// The last is the current one; those before it are fading out.
        std::vector<Entry> playing;
        std::vector<Entry> queue;
        /// Rises whenever the current entry changes, which is how a report's meddling is noticed.
        unsigned changes = 0;
    };

    void advance(int index, Track& track, float seconds);
    void start(int index, Track& track, Entry entry);

    // These return false when a report changed the track's current entry.
    bool reportEnd(int index, Track& track);
    bool reportProgress(int index, Track& track, bool leaving);
    bool reportEvents(int index, Track& track, float until);

    AnimationStateData data_;
    std::map<int, Track> tracks_;
    Pose belowTrack_;
    Pose fadingIn_;
};

} // namespace engine
