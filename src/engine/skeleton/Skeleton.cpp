/*
 * Holds one figure's pose and derives from it the bones' transforms and the attachments to show.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skin_(&data_->defaultSkin), pose_(data_->setupPose), world_(data_->bones.size()) {
    updateWorldTransform();
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    if (skin)
        skin_ = skin;
    return skin != nullptr;
}

void Skeleton::updateWorldTransform() {
    // One pass is enough because a parent stands before its children, so its transform is already
    // new when they use it.
    for (std::size_t bone = 0; bone < world_.size(); ++bone) {
        const Transform local = pose_.bones[bone].transform();
        const auto parent = data_->bones[bone].parent;
        world_[bone] = parent ? world_[*parent] * local : local;
    }
}

const Attachment* Skeleton::attachment(std::size_t slot) const {
    const AttachmentKey key = pose_.slots[slot].attachment;
    if (!key)
        return nullptr;
    // The worn skin is asked first. An entry without an attachment ends the search with null; only
    // a missing entry falls back to the default skin.
    for (const Skin* skin : {skin_, &data_->defaultSkin})
        if (const auto found = skin->attachments.find({slot, *key}); found != skin->attachments.end())
            return found->second ? &*found->second : nullptr;
    return nullptr;
}

} // namespace engine
