/*
 * Keeps time for the animations on each track, reports what they pass and mixes them into a
 * skeleton's pose. `update` runs `advance`, which adds the time, drops entries that are fully
 * faded over, makes the reports and hands over to the queue through `start`. `apply` then lays the
 * tracks over each other in ascending order. Reports may call back into the state, so
 * `Track::changes` is compared around them, and the caller gives up once the current entry is no
 * longer the one it began with.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/skeleton/Skeleton.h"

#include <limits>
#include <utility>

namespace engine {

int AnimationState::Entry::loopsDone() const {
    if (!loop || animation->duration <= 0)
        return time >= animation->duration ? 1 : 0;
    // A loop of 2 seconds at time 5 has done 2 rounds. The cap keeps the cast to int defined
    // however large the quotient gets.
    return static_cast<int>(std::min<double>(time / animation->duration, std::numeric_limits<int>::max()));
}

float AnimationState::Entry::animationTime() const {
    if (heldAt)
        return *heldAt;
    const double duration = animation->duration;
    return static_cast<float>(loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration));
}

AnimationState::AnimationState(AnimationStateData data)
    : data_(std::move(data)), belowTrack_(data_.skeletonData().setupPose), fadingIn_(belowTrack_) {}

bool AnimationState::setAnimation(int index, std::string_view name, bool loop) {
    const Animation* animation = data_.skeletonData().findAnimation(name);
    if (!animation)
        return false;
    Track& track = tracks_[index];
    track.queue.clear();
    // The queue is emptied first, so that anything in it now came from the report. If the report
    // set or cleared the track itself, that stands and this animation is dropped.
    if (reportEnd(index, track)) {
        // What the report has just queued was meant to follow at once, and now follows this one instead.
        if (!track.queue.empty())
            track.queue.front().startsAt = animation->duration;
        start(index, track, {animation, loop});
    }
    return true;
}

bool AnimationState::addAnimation(int index, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_.skeletonData().findAnimation(name);
    if (!animation || !current(index))
        return setAnimation(index, name, loop);

    Track& track = tracks_[index];
    const Entry& last = track.queue.empty() ? track.playing.back() : track.queue.back();
    // For a loop of 2 seconds at time 5, two rounds are done and the third ends at 6; a delay of
    // -0.5 makes that 5.5.
    const double rounds = last.loop ? last.loopsDone() + 1.0 : 1.0;
    const double startsAt = delay > 0 ? delay : rounds * last.animation->duration + delay;
    track.queue.push_back({animation, loop, std::max(startsAt, last.time)});
    // Makes room here for the queue to move over, so that `start` needn't allocate during
    // `update`. This can move the entries, so code that makes reports must fetch them again
    // afterwards.
    track.playing.reserve(track.playing.size() + track.queue.size());
    return true;
}

void AnimationState::clearTrack(int index) {
    Track& track = tracks_[index];
    if (!reportEnd(index, track))
        return;
    track.playing.clear();
    track.queue.clear();
    ++track.changes;
}

const Animation* AnimationState::current(int index) const {
    const auto found = tracks_.find(index);
    return found == tracks_.end() || found->second.playing.empty() ? nullptr : found->second.playing.back().animation;
}

void AnimationState::update(float seconds) {
    for (auto& [index, track] : tracks_)
        if (!track.playing.empty())
            advance(index, track, seconds);
}

void AnimationState::apply(Skeleton& skeleton) {
    if (std::ranges::all_of(tracks_, [](const auto& track) { return track.second.playing.empty(); }))
        return;
    skeleton.setToSetupPose();
    const Pose& setup = data_.skeletonData().setupPose;
    Pose& pose = skeleton.pose();
    for (const auto& [index, track] : tracks_) {
        if (track.playing.size() > 1)
            belowTrack_ = pose;
        for (const Entry& entry : track.playing) {
            if (&entry == &track.playing.front()) {
                entry.animation->apply(entry.animationTime(), setup, pose);
                continue;
            }
            // Starts from the tracks below, not from the outgoing animation, so that a bone which
            // only the latter moves returns gradually as the fade goes on.
            fadingIn_ = belowTrack_;
            entry.animation->apply(entry.animationTime(), setup, fadingIn_);
            pose.blendTowards(fadingIn_, entry.weight());
        }
    }
}

void AnimationState::advance(int index, Track& track, float seconds) {
    for (Entry& entry : track.playing)
        entry.time += seconds;
    // Finds the latest entry at full weight, which hides those before it: with weights 1, 1 and
    // 0.4, the first entry goes. The search stops short of the front entry, so if no later one is
    // complete, the erase below removes nothing.
    const auto fadedIn = std::find_if(track.playing.rbegin(), std::prev(track.playing.rend()),
                                      [](const Entry& entry) { return entry.weight() >= 1; });
    track.playing.erase(track.playing.begin(), std::prev(fadedIn.base()));

    const double time = track.playing.back().time;
    const bool leaving = !track.queue.empty() && time >= track.queue.front().startsAt;
    if (!reportProgress(index, track, leaving) || !leaving || !reportEnd(index, track))
        return;

    Entry next = track.queue.front();
    track.queue.erase(track.queue.begin());
    // Carries the overshoot over: a change due at 1 but noticed at 1.05 starts the next animation
    // at 0.05.
    next.time = time - next.startsAt;
    // A loop that has just come round must not be seen starting again while it fades out.
    Entry& last = track.playing.back();
    if (last.loopsDone() > 0 && last.animationTime() <= seconds)
        last.heldAt = last.animation->duration;
    start(index, track, next);
}

void AnimationState::start(int index, Track& track, Entry entry) {
    if (!track.playing.empty())
        entry.fadeIn = data_.mix(*track.playing.back().animation, *entry.animation);
    if (entry.fadeIn <= 0)
        track.playing.clear();
    track.playing.push_back(entry);
    ++track.changes;
    if (reports.onStart)
        reports.onStart(index);
}

bool AnimationState::reportEnd(int index, Track& track) {
    const unsigned changes = track.changes;
    // Marked before the call, so that a report which itself sets or clears the track doesn't set
    // off a second one.
    if (!track.playing.empty() && !std::exchange(track.playing.back().endReported, true) && reports.onEnd)
        reports.onEnd(index);
    return track.changes == changes;
}

bool AnimationState::reportProgress(int index, Track& track, bool leaving) {
    const unsigned changes = track.changes;
    const Entry entry = track.playing.back();
    const int loops = entry.loopsDone();
    if (loops == entry.loopsReported)
        return reportEvents(index, track, entry.animationTime());

    // The finished round's remaining events come before its completion, the new round's after it.
    // A step across several rounds makes one completion report with the total, and no event
    // reports for the rounds in between.
    if (!reportEvents(index, track, entry.animation->duration))
        return false;
    track.playing.back().loopsReported = loops;
    if (reports.onComplete)
        reports.onComplete(index, loops);
    if (track.changes != changes)
        return false;
    if (leaving || !entry.loop || entry.animation->duration <= 0)
        return true;
    track.playing.back().eventsReported = 0;
    return reportEvents(index, track, entry.animationTime());
}

bool AnimationState::reportEvents(int index, Track& track, float until) {
    const unsigned changes = track.changes;
    const auto& keys = track.playing.back().animation->events.keys;
    while (track.changes == changes) {
        std::size_t& next = track.playing.back().eventsReported;
        if (next == keys.size() || keys[next].time > until)
            return true;
        const AnimationEvent& event = keys[next++].value;
        if (reports.onEvent)
            reports.onEvent(index, event);
    }
    return false;
}

} // namespace engine
