/*
 * Turns skeletons and their animations into one picture. For each skin, `filmStrip` builds a cast
 * of puppets, the first of which wears the skin, and hands it to one `Take` per animation. A
 * `Take` settles names, length and frame count when it is made, and its `row` then draws the
 * frames side by side. The takes of a skin share one cast by reference and pose it anew for each
 * frame, so a pose never outlasts its frame. `stacked` puts the rows on one page.
 */
#include "art/FilmStrip.h"

#include "art/Painter.h"
#include "art/Puppet.h"

#include <fmt/core.h>

#include <sstream>

namespace art {
namespace {

constexpr int gap = 4;
constexpr int titleHeight = 24;

/// The skeletons of a film playing one animation each.
class Take {
public:
    // Needs at least one skeleton. The last name is repeated for puppets without one, and names
    // beyond the cast are dropped: with three puppets, "walk+aim" becomes walk, aim, aim. A name
    // that is unknown to the first skeleton throws, while another skeleton that lacks its
    // animation stays in the setup pose.
    Take(std::vector<Puppet>& cast, const std::string& animations, const FilmOptions& options)
        : cast_(cast), options_(options) {
        std::istringstream list(animations);
        for (std::string name; std::getline(list, name, '+');)
            names_.push_back(name);
        names_.resize(cast.size(), names_.empty() ? "" : names_.back());
        if (names_.front() != "setup" && !cast.front().data().findAnimation(names_.front()))
            throw SourceError(options.skeletons.front(), fmt::format("has no animation \"{}\"", names_.front()));
        // The longest animation sets the length, and puppets with a shorter one hold their last
        // pose until then.
        for (std::size_t i = 0; i < cast.size(); ++i)
            if (const engine::Animation* animation = cast[i].data().findAnimation(names_[i]))
                duration_ = std::max(duration_, animation->duration);
        frames_ = duration_ > 0 ? options.frames : 1;
    }

    Bitmap row(const std::string& title) {
        const Rect view = options_.view.width() > 0 && options_.view.height() > 0 ? options_.view : reach().grown(8);
        // Shrinks but never enlarges. With a cell of 220, a view of 440 by 110 gets the scale 0.5
        // and frames of 220 by 55.
        const float scale = std::min(1.f, static_cast<float>(options_.cell) / std::max(view.width(), view.height()));
        const int width = static_cast<int>(std::ceil(view.width() * scale));
        const int height = static_cast<int>(std::ceil(view.height() * scale));

        Bitmap row(std::max(600, frames_ * (width + gap)), titleHeight + height + gap);
        Painter painter(row);
        painter.write(fmt::format("{}   {:.2f} s   x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", title, duration_, view.left,
                                  view.right, view.top, view.bottom),
                      {gap, titleHeight - 6}, 16, labelColor);
        for (int frame = 0; frame < frames_; ++frame) {
            Bitmap cell(width, height);
            // Moves the view's top left corner to the corner of the cell. With a left edge of -100
            // and a scale of 0.5, the origin lands at x = 50.
            drawFrame(cell, frame, Transform::placed(Point{-view.left, -view.top} * scale, 0, {scale, scale}));
            painter.draw(cell, Point(frame * (width + gap), titleHeight));
        }
        return row;
    }

private:
    // Dividing by one less than the count puts the last frame on the very end: 8 frames of 1.4 s
    // lie 0.2 s apart. A single frame would divide by zero, so it stands at 0.
    float timeOf(int frame) const { return frames_ > 1 ? duration_ * float(frame) / float(frames_ - 1) : 0; }
    Transform placeOf(std::size_t puppet) const { return Transform::placed(puppet == 0 ? Point{} : options_.offset); }

    Rect reach() {
        Rect reach;
        for (int frame = 0; frame < frames_; ++frame)
            for (std::size_t i = 0; i < cast_.size(); ++i) {
                cast_[i].pose(names_[i], timeOf(frame));
                reach = reach.united(placeOf(i).apply(cast_[i].bounds()));
            }
        return reach;
    }

    void drawFrame(Bitmap& cell, int frame, const Transform& view) {
        Painter painter(cell);
        painter.fill(Rect::at({}, cell.size()), options_.backdrop);
        for (std::size_t i = 0; i < cast_.size(); ++i) {
            cast_[i].pose(names_[i], timeOf(frame));
            cast_[i].draw(painter, view * placeOf(i));
        }
        // Two thin bars make the cross. They come after the puppets, which would otherwise hide
        // them.
        for (const Size bar : {Size{13, 1.5}, Size{1.5, 13}})
            painter.fill(Rect::around(view.apply(Point{}), bar), {1, 0, 1});
        painter.write(fmt::format("{:.2f}", timeOf(frame)), {3, 12}, 11, labelColor);
    }

    std::vector<Puppet>& cast_;
    const FilmOptions& options_;
    std::vector<std::string> names_;
    float duration_ = 0;
    int frames_ = 1;
};

Bitmap stacked(const std::vector<Bitmap>& rows) {
    int width = 0;
    int height = 0;
    for (const Bitmap& row : rows) {
        width = std::max(width, row.width());
        height += row.height();
    }
    Bitmap page(width, height);
    Painter painter(page);
    painter.fill(Rect::at({}, page.size()), {});
    Point next;
    for (const Bitmap& row : rows) {
        painter.draw(row, next);
        next.y += row.size().height;
    }
    return page;
}

} // namespace

Bitmap filmStrip(const FilmOptions& options) {
    std::vector<Bitmap> rows;
    // Without skins there is still one round, whose empty name leaves the choice to `Puppet`.
    for (const std::string& skin : options.skins.empty() ? std::vector<std::string>{""} : options.skins) {
        std::vector<Puppet> cast;
        for (const Path& skeleton : options.skeletons)
            cast.emplace_back(skeleton, cast.empty() ? skin : "");
        std::vector<std::string> animations = options.animations;
        if (animations.empty()) {
            animations.emplace_back("setup");
            for (const engine::Animation& animation : cast.front().data().animations)
                animations.push_back(animation.name);
        }
        for (const std::string& animation : animations)
            rows.push_back(
                Take(cast, animation, options).row(skin.empty() ? animation : fmt::format("{}: {}", skin, animation)));
    }
    return stacked(rows);
}

} // namespace art
