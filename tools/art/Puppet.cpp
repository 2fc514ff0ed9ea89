/*
 * Builds a skeleton from its sources in memory, then poses, measures and draws it. The constructor
 * gathers frames from a wardrobe, a sheet or single images, lets a `Rig` fit them in, and parses
 * the rig's text. `bounds` and `draw` show the pose that was set last, and both go through
 * `forEachImage`, so they agree on what is visible.
 */
#include "art/Puppet.h"

#include "art/Drawing.h"
#include "art/Painter.h"
#include "art/Rig.h"
#include "art/SheetSource.h"
#include "art/SkeletonSource.h"

#include <fmt/core.h>

namespace art {

Puppet::Puppet(const Path& file, const std::string& skin) {
    Rig rig(file);
    const Path folder = file.parent_path();
    const auto sheet = sheetFolderOf(file);
    std::string worn = skin;
    if (!sheet && isWardrobe(folder)) {
        const std::vector<Path> figures = filesIn(folder, ".svg");
        const Path figure = skin.empty() && !figures.empty() ? figures.front() : folder / (skin + ".svg");
        // `addCostume` names the skin after the figure's file, so this is the name to put on
        // below.
        worn = figure.stem();
        frames_ = Drawing(figure).frames();
        rig.addCostume(figure, frames_);
    } else {
        frames_ = sheet ? SheetSource(*sheet).frames() : singleImagesFor(file, rig.frameNames());
        rig.attach(frames_);
        // A missing frame doesn't stop the film, since `forEachImage` passes over attachments
        // without one.
        try {
            rig.checkComplete();
        } catch (const SourceError& error) {
            fmt::print(stderr, "warning: {}\n", error.what());
        }
    }
    skeleton_.emplace(std::make_shared<engine::SkeletonData>(engine::SkeletonData::parse(rig.text())));
    if (!worn.empty() && !skeleton_->setSkin(worn))
        throw SourceError(file, fmt::format("has no skin \"{}\"", worn));
}

void Puppet::pose(const std::string& name, float seconds) {
    // Starting from the setup pose clears whatever the previous animation or moment left behind.
    // The world transforms come last, as they follow from the finished pose.
    skeleton_->setToSetupPose();
    if (const engine::Animation* animation = data().findAnimation(name))
        animation->apply(std::min(seconds, animation->duration), data().setupPose, skeleton_->pose());
    skeleton_->updateWorldTransform();
}

template <class Visit>
void Puppet::forEachImage(const Visit& visit) const {
    for (const std::size_t slot : skeleton_->drawOrder()) {
        const engine::Attachment* attachment = skeleton_->attachment(slot);
        const Frame* frame = attachment ? findFrame(frames_, attachment->name) : nullptr;
        // Fully transparent slots are passed over, so they don't widen the bounds either.
        if (frame && skeleton_->color(slot).a > 0)
            visit(slot, frame->image, skeleton_->slotTransform(slot) * attachment->transform(frame->image.size()));
    }
}

Rect Puppet::bounds() const {
    Rect bounds;
    forEachImage([&](std::size_t, const Bitmap& image, const Transform& transform) {
        bounds = bounds.united(transform.apply(Rect::around({}, image.size())));
    });
    return bounds;
}

void Puppet::draw(Painter& painter, const Transform& view) const {
    forEachImage([&](std::size_t slot, const Bitmap& image, const Transform& transform) {
        const bool adds = data().slots[slot].blend == engine::BlendMode::add;
        painter.draw(image.tinted(skeleton_->color(slot)), view * transform,
                     adds ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    });
}

} // namespace art
