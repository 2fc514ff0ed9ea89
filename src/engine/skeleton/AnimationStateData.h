#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>

namespace engine {

/// The mix table: how many seconds the cross-fade from one animation of a skeleton to another takes.
class AnimationStateData {
public:
    /// Every change between two different animations starts out with `mixTime`; a restart is a cut.
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> skeletonData, float mixTime = 0);

    const SkeletonData& skeletonData() const { return *skeletonData_; }

    /// Returns false, and changes nothing, when either animation doesn't exist.
    bool setMix(std::string_view from, std::string_view to, float seconds);
    float mix(const Animation& from, const Animation& to) const;

private:
    std::shared_ptr<const SkeletonData> skeletonData_;
    float mixTime_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

} // namespace engine
