#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Frame.h"
#include "engine/skeleton/Skeleton.h"

#include <unordered_map>

namespace engine {

/// Shows a skeleton, one picture for each attachment, with the skeleton's origin at its position.
class SkeletonView : public DisplayObject {
public:
    /// Gives the picture of an attachment's name, or nothing to leave it undrawn. Asked once for each attachment.
    using ImageHook = std::function<std::optional<Frame>(const std::string& name)>;

    SkeletonView(Display& display, std::shared_ptr<const SkeletonData> data, ImageHook imageHook);

    Skeleton skeleton;

    /// Takes over the skeleton's present pose.
    void redraw();

    /// Around every attachment of the pose, transparent ones too.
    std::optional<Rect> localBounds() const override;

protected:
    Point pivot() const override { return {}; }
    void draw(Painter& painter, const Brush& brush) override;
    void onRemove() override;

private:
    struct Piece {
        const Frame* frame;
        Transform transform;
        Color color;
        BlendMode blend;
    };

    ImageHook imageHook_;
    std::unordered_map<const Attachment*, std::optional<Frame>> frames_;
    std::vector<Piece> pieces_;
};

} // namespace engine
