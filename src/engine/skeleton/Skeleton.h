#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>

namespace engine {

/// One figure made from skeleton data: the skin it wears and the pose it stands in.
///
/// To draw it, go through `drawOrder()` and show each slot's `attachment()`, centred, under
/// `slotTransform(slot) * attachment->transform(size of the image)`, in the slot's `color()`.
class Skeleton {
public:
    /// Starts in the default skin and the setup pose.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    /// Returns false, and changes nothing, when there is no such skin.
    bool setSkin(std::string_view name);

    Pose& pose() { return pose_; }
    const Pose& pose() const { return pose_; }
    void setToSetupPose() { pose_ = data_->setupPose; }

    /// Works out from the pose where each bone is. `slotTransform` is as of the last call.
    void updateWorldTransform();
    /// Maps the space of the slot's bone to the skeleton's.
    const Transform& slotTransform(std::size_t slot) const { return world_[data_->slots[slot].bone]; }

    /// Slot indices, from back to front.
    const std::vector<std::size_t>& drawOrder() const { return pose_.drawOrder; }
    /// What the slot shows, or null. It lives as long as the data.
    const Attachment* attachment(std::size_t slot) const;
    Color color(std::size_t slot) const { return pose_.slots[slot].color; }

private:
    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_;
    Pose pose_;
    std::vector<Transform> world_;
};

} // namespace engine
