/*
 * Draws figures on canvases of one size, so that they can be swapped without moving.
 * `Portraits::frames` draws them all at full size, finds the scale at which they share a sheet and
 * draws them again if it is smaller. It then lines up their origins, applies the look and lays the
 * mark on top.
 */
#include "art/Portraits.h"

#include "art/Drawing.h"
#include "art/Packing.h"
#include "art/Painter.h"
#include "art/Parallel.h"

namespace art {
namespace {

/// A figure's picture, and the box of its ink measured from its origin.
struct Figure {
    Bitmap image;
    Point origin;
    Rect ink;
};

Figure drawFigure(const Path& file, float scale) {
    const Drawing drawing(file);
    Figure figure{drawing.render(scale), drawing.origin() * scale};
    // A whole origin keeps the ink box in whole pixels. The common canvas then has a whole size as
    // well, and figures are copied onto it without being resampled.
    figure.origin = {std::round(figure.origin.x), std::round(figure.origin.y)};
    const Box ink = figure.image.inkBox();
    figure.ink = Rect::at(Point(ink.x, ink.y) - figure.origin, Size(ink.width, ink.height));
    return figure;
}

float scaleThatFits(const std::vector<Figure>& figures) {
    // Drawn at another scale, the ink may spread into one more pixel on each side.
    const int extra = 2 * (Frame::margin + 1);
    // Goes down from full size, so the first scale that fits is the largest in steps of 2 percent.
    // What counts is each figure's ink with its margin, not the common canvas.
    for (int percent = 100; percent > 0; percent -= 2) {
        const float scale = static_cast<float>(percent) / 100;
        std::vector<Box> sizes;
        sizes.reserve(figures.size());
        for (const Figure& figure : figures)
            sizes.push_back({0, 0, static_cast<int>(figure.ink.width() * scale) + extra,
                             static_cast<int>(figure.ink.height() * scale) + extra});
        if (pack(sizes))
            return scale;
    }
    throw std::runtime_error("there are too many figures for one sheet");
}

void drainColor(Bitmap& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t& pixel = image.at(x, y);
            // The weights add up to 256, so the shift brings white back to 255, and pure red
            // becomes 76. An average of premultiplied channels can't exceed their alpha, so the
            // pixel stays valid.
            const std::uint32_t luma = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
            pixel = (pixel & 0xff000000) | luma * 0x010101;
        }
}

void applyLook(Bitmap& image, Portraits::Look look) {
    constexpr Color ink{0x1d / 255.f, 0x1b / 255.f, 0x3a / 255.f};
    if (look == Portraits::Look::plain)
        return;
    drainColor(image);
    // ATOP keeps the image's alpha and so its outline. Grey gets a quarter of the ink colour, the
    // silhouette nothing but that colour.
    Painter(image).fill(Rect::at({}, image.size()), ink.withAlpha(look == Portraits::Look::grey ? 0.25f : 1.f),
                        CAIRO_OPERATOR_ATOP);
}

} // namespace

std::vector<Path> Portraits::inputs() const {
    std::vector<Path> inputs = figures;
    if (mark)
        inputs.push_back(*mark);
    return inputs;
}

Frames Portraits::frames() const {
    const auto drawAll = [this](float scale) {
        return mapInParallel(figures, [scale](const Path& file) { return drawFigure(file, scale); });
    };
    std::vector<Figure> drawn = drawAll(1);
    const float scale = scaleThatFits(drawn);
    if (scale < 1)
        drawn = drawAll(scale);

    Rect all;
    // Adding the mirrored ink makes the width even on both sides of the origin: ink from -30 to 50
    // gives -50 to 50.
    for (const Figure& figure : drawn)
        all = all.united(figure.ink).united({-figure.ink.right, 0, -figure.ink.left, 0});
    all = all.grown(Frame::margin);
    const Point origin{-all.left, -all.top};
    const auto overlay = mark ? std::optional(drawFigure(*mark, scale)) : std::nullopt;

    Frames frames;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Bitmap image(static_cast<int>(all.width()), static_cast<int>(all.height()));
        Painter(image).draw(drawn[i].image, origin - drawn[i].origin);
        applyLook(image, look);
        // The mark follows the look, so it keeps its own colours. It goes through the centred
        // overload, as the one for a corner takes no operator.
        if (overlay) {
            const Point center = Rect::at(origin - overlay->origin, overlay->image.size()).center();
            Painter(image).draw(overlay->image, Transform::placed(center), CAIRO_OPERATOR_ATOP);
        }
        frames.push_back({figures[i].stem(), std::move(image)});
    }
    return frames;
}

} // namespace art
