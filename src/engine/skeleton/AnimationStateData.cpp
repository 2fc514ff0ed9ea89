/*
 * Looks up how long a change between two animations takes, by the addresses they have in the
 * shared skeleton data.
 */
#include "engine/skeleton/AnimationStateData.h"

namespace engine {

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> skeletonData, float mixTime)
    : skeletonData_(std::move(skeletonData)), mixTime_(mixTime) {}

bool AnimationStateData::setMix(std::string_view from, std::string_view to, float seconds) {
    const std::pair change{skeletonData_->findAnimation(from), skeletonData_->findAnimation(to)};
    if (!change.first || !change.second)
        return false;
    mixes_[change] = seconds;
    return true;
}

// A value from `setMix` wins even for a restart; without one, a restart takes 0 seconds.
float AnimationStateData::mix(const Animation& from, const Animation& to) const {
    if (const auto found = mixes_.find({&from, &to}); found != mixes_.end())
        return found->second;
    return &from == &to ? 0 : mixTime_;
}

} // namespace engine
