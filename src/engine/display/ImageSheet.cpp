/*
 * Turns the records of a table into frames that share one texture, and hands them out by number
 * from 1.
 */
#include "engine/display/ImageSheet.h"

#include <fmt/core.h>
#include <stdexcept>

namespace engine {

ImageSheet::ImageSheet(const std::shared_ptr<Texture>& texture, const FrameTable& table) {
    const Size sheet = table.sheetContentSize.value_or(Frame::whole(texture).size);
    frames_.reserve(table.frames.size());
    // On a sheet 200 wide, a rectangle from 50 to 100 gets u from 0.25 to 0.5. An offset of 10 in
    // a picture 100 wide puts the area's left edge at -40.
    for (const auto& [name, rect, offset, size] : table.frames)
        frames_.push_back({.texture = texture,
                           .uv = {rect.left / sheet.width, rect.top / sheet.height, rect.right / sheet.width,
                                  rect.bottom / sheet.height},
                           .area = Rect::at(offset - Point(size.width / 2, size.height / 2), rect.size()),
                           .size = size});
}

const Frame& ImageSheet::frame(int number) const {
    if (number < 1 || number > frameCount())
        throw std::out_of_range(fmt::format("No frame {} in a sheet of {}", number, frameCount()));
    return frames_[static_cast<std::size_t>(number) - 1];
}

} // namespace engine
