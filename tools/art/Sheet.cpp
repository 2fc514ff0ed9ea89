/*
 * Packs frames into one image and tells readers of that image, in JSON, where each frame went. The
 * constructor does all the packing: it settles which box of a frame to keep, finds places for
 * those boxes, copies the pixels and sorts the entries. The two tables are then read off the
 * entries and the size of the image, and change neither.
 */
#include "art/Sheet.h"

#include "art/Packing.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace art {
namespace {

Json toJson(const Box& box) {
    return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

/// A frame that is all clear keeps one pixel.
Box trimmedBox(const Bitmap& image) {
    const Box ink = image.inkBox(Frame::margin);
    return ink.empty() ? Box{0, 0, 1, 1} : ink;
}

} // namespace

Sheet::Sheet(const Frames& frames, const std::function<bool(const std::string&)>& isTrimmed) {
    std::vector<Box> kept;
    for (const Frame& frame : frames)
        kept.push_back(isTrimmed(frame.name) ? trimmedBox(frame.image) : frame.image.box());
    const auto packing = pack(kept);
    if (!packing)
        throw std::runtime_error(fmt::format("the frames don't fit a sheet of {0} x {0}", maxSheetSize));

    image_ = Bitmap(packing->width, packing->height);
    // `kept`, `packing->places` and `frames` belong together by index, so nothing may be sorted
    // before the entries have joined the three.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        copyToSheet(frames[i].image, kept[i], packing->places[i], image_);
        entries_.push_back(
            {frames[i].name, frames[i].image.box(), kept[i], packing->places[i], isTrimmed(frames[i].name)});
    }
    // The suffix matters to the order: "a-b.png" comes before "a.png", because '-' is a smaller
    // byte than '.', while the bare "a" would come before "a-b". Equal names still end up side by
    // side, which the search for twins relies on.
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return entry.name + ".png"; });
    if (const auto twin = std::ranges::adjacent_find(entries_, {}, &Entry::name); twin != entries_.end())
        throw std::runtime_error(fmt::format("two frames are named \"{}\"", twin->name));
}

Json Sheet::table(TableKind kind) const {
    return kind == TableKind::sprite ? spriteTable() : skeletonTable();
}

Json Sheet::spriteTable() const {
    Json frames = Json::array();
    for (const Entry& entry : entries_)
        frames.push_back({{"name", entry.name + ".png"},
                          {"spriteColorRect", toJson(entry.kept)},
                          {"textureRect", toJson(entry.place)},
                          {"spriteSourceSize", {{"width", entry.source.width}, {"height", entry.source.height}}},
                          {"spriteTrimmed", entry.kept != entry.source},
                          {"textureRotated", false}});
    return {{"frames", frames}};
}

Json Sheet::skeletonTable() const {
    Json frames = Json::array();
    Json frameIndex = Json::object();
    for (const Entry& entry : entries_) {
        frames.push_back(toJson(entry.place));
        if (entry.trimmed)
            frames.back().update({{"sourceX", entry.kept.x},
                                  {"sourceY", entry.kept.y},
                                  {"sourceWidth", entry.source.width},
                                  {"sourceHeight", entry.source.height}});
        // Taken after the push, so the index counts from 1: the first frame gets 1, not 0.
        frameIndex[entry.name] = frames.size();
    }
    return {
        {"sheet", {{"frames", frames}, {"sheetContentWidth", image_.width()}, {"sheetContentHeight", image_.height()}}},
        {"frameIndex", frameIndex}};
}

} // namespace art
