/*
 * Gathers pictures from files and folders and lays them out in labelled rows on one page.
 * contactSheet goes over them twice, first to find their places and then to paint, because the
 * page can't be made before its extent is known.
 */
#include "art/ContactSheet.h"

#include "art/Drawing.h"
#include "art/Painter.h"
#include "art/Parallel.h"
#include "art/SheetSource.h"

#include <fmt/core.h>

namespace art {
namespace {

Frames picturesOf(const Path& source, bool parts) {
    if (source.extension() == ".png")
        return {{source.stem(), Bitmap::readPng(source)}};
    if (!std::filesystem::is_directory(source))
        return parts ? Drawing(source).frames() : Frames{{source.stem(), Drawing(source).render()}};
    // Must come before the general case, which would take such a folder for a set of loose
    // drawings.
    if (SheetSource::isAt(source))
        return SheetSource(source).frames();
    Frames all;
    for (Frames& some :
         mapInParallel(filesIn(source, ".svg"), [&](const Path& file) { return picturesOf(file, parts); }))
        std::ranges::move(some, std::back_inserter(all));
    return all;
}

} // namespace

Bitmap preview(const Path& drawing, float scale, Color backdrop) {
    Bitmap image = Drawing(drawing).render(scale);
    // DEST_OVER puts the backdrop beneath what is already drawn.
    Painter(image).fill(Rect::at({}, image.size()), backdrop, CAIRO_OPERATOR_DEST_OVER);
    return image;
}

Bitmap contactSheet(const std::vector<Path>& sources, const ContactOptions& options) {
    constexpr float gap = 10;
    constexpr float labelHeight = 34;
    constexpr float letterWidth = 7;

    Frames pictures;
    for (const Path& source : sources)
        std::ranges::move(picturesOf(source, options.parts), std::back_inserter(pictures));

    std::vector<Rect> places;
    Point next{gap, gap};
    Point extent = next;
    for (const Frame& picture : pictures) {
        const Size size = picture.image.size();
        // Only shrinks: with a cell of 300, 600 x 400 becomes 300 x 200, and 100 x 50 stays as it
        // is.
        const float scale = std::min(1.f, static_cast<float>(options.cell) / std::max(size.width, size.height));
        // Leaves room for the name at 7 pixels a letter: 20 letters take 140, even under a
        // narrower picture.
        const float width = std::ceil(std::max({size.width * scale, letterWidth * picture.name.size(), 64.f}));
        // The first picture in a row stays there even if it is too wide, as a new row wouldn't
        // help. extent.y lies below the labels of all the pictures so far.
        if (next.x > gap && next.x + width + gap > static_cast<float>(options.width))
            next = {gap, extent.y};
        places.push_back(Rect::at(next, {size.width * scale, size.height * scale}));
        next.x += width + gap;
        extent = {std::max(extent.x, next.x), std::max(extent.y, std::ceil(places.back().bottom) + labelHeight + gap)};
    }

    // Without pictures this is 10 x 10, the extent it starts with.
    Bitmap page(static_cast<int>(extent.x), static_cast<int>(extent.y));
    Painter painter(page);
    painter.fill(Rect::at({}, page.size()), {});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Bitmap& image = pictures[i].image;
        const Rect& place = places[i];
        const float scale = place.width() / image.size().width;
        painter.fill(place, options.backdrop);
        painter.draw(image, Transform::placed(place.center(), 0, {scale, scale}));
        painter.write(pictures[i].name, {place.left, place.bottom + 15}, 14, labelColor);
        painter.write(fmt::format("{} x {}", image.width(), image.height()), {place.left, place.bottom + 30}, 12,
                      labelColor.withAlpha(0.6f));
    }
    return page;
}

} // namespace art
