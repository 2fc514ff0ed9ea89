#pragma once

#include "art/Files.h"
#include "art/Frame.h"
#include "engine/skeleton/Skeleton.h"

namespace art {

class Painter;

/// A skeleton with its frames, made straight from the sources that it needs and no others.
class Puppet {
public:
    /// Without a `skin`, the hero wears his first costume. An attachment that has no frame gets a warning.
    Puppet(const Path& skeleton, const std::string& skin);

    const engine::SkeletonData& data() const { return skeleton_->data(); }

    /// Holds the animation's last pose after its end, and the setup pose when there is no such animation.
    void pose(const std::string& animation, float seconds);
    /// The box around the origin and all that the pose shows.
    Rect bounds() const;
    void draw(Painter& painter, const Transform& view) const;

private:
    template <class Visit>
    void forEachImage(const Visit& visit) const;

    Frames frames_;
    std::optional<engine::Skeleton> skeleton_;
};

} // namespace art
