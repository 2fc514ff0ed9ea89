/*
 * Turns the packer's JSON into frame records, from either a sprite table or a skeleton's table.
 * `parse` tells them apart by the "sheet" key, which only the skeleton format has. Required fields
 * are read with `at`, which throws when they are missing, so a table of neither kind fails instead
 * of coming out empty.
 */
#include "engine/display/FrameTable.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

Point pointOf(const Json& json) {
    return {json.at("x").get<float>(), json.at("y").get<float>()};
}

Size sizeOf(const Json& json) {
    return {json.at("width").get<float>(), json.at("height").get<float>()};
}

FrameTable::Record spriteRecord(const Json& frame) {
    const Json& rect = frame.at("textureRect");
    return {.name = frame.at("name"),
            .textureRect = Rect::at(pointOf(rect), sizeOf(rect)),
            .sourceOffset = pointOf(frame.at("spriteColorRect")),
            .sourceSize = sizeOf(frame.at("spriteSourceSize"))};
}

// The source fields are optional. A frame of 30 by 20 without them counts as untrimmed: its offset
// is 0 and its source size is 30 by 20.
FrameTable::Record skeletonRecord(const Json& frame) {
    const Size kept = sizeOf(frame);
    return {.textureRect = Rect::at(pointOf(frame), kept),
            .sourceOffset = {frame.value("sourceX", 0.f), frame.value("sourceY", 0.f)},
            .sourceSize = {frame.value("sourceWidth", kept.width), frame.value("sourceHeight", kept.height)}};
}

} // namespace

// An unknown name gives no value; the number found counts from 1, as `ImageSheet::frame` expects.
std::optional<int> FrameTable::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

FrameTable FrameTable::parse(const Json& table) {
    FrameTable result;
    if (!table.contains("sheet")) {
        for (const Json& frame : table.at("frames"))
            result.frames.push_back(spriteRecord(frame));
        return result;
    }
    const Json& sheet = table["sheet"];
    for (const Json& frame : sheet.at("frames"))
        result.frames.push_back(skeletonRecord(frame));
    result.sheetContentSize = Size(sheet.at("sheetContentWidth"), sheet.at("sheetContentHeight"));
    for (const auto& [name, number] : table.at("frameIndex").items())
        result.frameIndex[name] = number;
    return result;
}

} // namespace engine
