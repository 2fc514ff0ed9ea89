/*
 * Owns the stage and the overlay and turns them into draw lists for the renderer. The content size
 * decides which area the screen shows, and paint draws that area from both trees. Capturing and
 * saving paint one object into a list of its own instead, with the same glyph atlas.
 */
#include "engine/display/Display.h"

#include "engine/display/Assets.h"
#include "engine/display/Painter.h"
#include "engine/host/Renderer.h"
#include "engine/time/Scheduler.h"

namespace engine {

Display::Display(Scheduler& scheduler, Assets& assets, Renderer& renderer, Size screenPixels)
    : scheduler_(scheduler), assets_(assets), renderer_(renderer), screenPixels_(screenPixels),
      stage_(std::make_shared<Group>(*this)), overlay_(std::make_shared<Group>(*this)) {
    setContentSize(screenPixels);
}

Display::~Display() {
    // Removed objects wait in the scheduler and still refer to this display, so they are freed
    // before its members are destroyed.
    stage_->remove();
    overlay_->remove();
    scheduler_.freeRetired();
}

// For content of 320 by 480 on a screen of 640 by 1136 pixels, the scale is 2 and the screen is
// 568 units high. That leaves a margin of 44 above and below, so the screen runs from -44 to 524.
void Display::setContentSize(Size size) {
    contentSize_ = size;
    const Rect content = Rect::at({}, size);
    const float scale = letterbox(content, screenPixels_).a;
    // Whole units of margin, so that a content area which all but fills the screen starts at its corner.
    const auto margin = [&](float pixels, float units) { return std::floor((pixels / scale - units) / 2 + 0.5f); };
    // Subtracting from 0 avoids the negative zero that negating an empty margin would give.
    const Point origin(0 - margin(screenPixels_.width, size.width), 0 - margin(screenPixels_.height, size.height));
    screen_ = {origin.x, origin.y, size.width - origin.x, size.height - origin.y};
}

float Display::screenPixelsPerUnit() const {
    // Asks for the present output size, whereas screen_ was worked out from the size given at the
    // start.
    return letterbox(screen_, renderer_.outputSize()).a;
}

const DrawList& Display::paint() {
    glyphs_.trim();
    Painter painter(list_, screen_, screenPixelsPerUnit(), glyphs_);
    stage_->paint(painter, {.clip = screen_});
    // Painted second, so the overlay covers the stage.
    overlay_->paint(painter, {.clip = screen_});
    return list_;
}

Display::Picture Display::paintPicture(DisplayObject& object, const Rect& area, float pixelsPerUnit) {
    constexpr float longestSide = 4096;
    // Lowers the density until the longer side fits: 8192 by 100 units at 1 pixel each become 4096
    // by 50 pixels. The 1 keeps an empty area from dividing by zero.
    pixelsPerUnit = std::min(pixelsPerUnit, longestSide / std::max({area.width(), area.height(), 1.f}));
    Picture picture;
    Painter painter(picture.list, area, pixelsPerUnit, glyphs_);
    object.paint(painter, {.clip = area});
    const auto pixels = [&](float units) { return static_cast<int>(std::max(1.f, std::round(units * pixelsPerUnit))); };
    picture.width = pixels(area.width());
    picture.height = pixels(area.height());
    return picture;
}

Bitmap Display::capture(DisplayObject& object, const Rect& area, float pixelsPerUnit) {
    const Picture picture = paintPicture(object, area, pixelsPerUnit);
    return renderer_.capture(picture.list, picture.width, picture.height);
}

// An image 100 units wide at scale 0.5 covers 50 units of its parent, and at 1 / 0.5 = 2 pixels
// per unit it gets its 100 pixels back. With unequal scales the larger one decides. A scale of 0
// on both axes has no such density and gives nothing.
std::optional<std::pair<Rect, float>> Display::savedArea(const DisplayObject& object) {
    const auto area = object.boundsInParent();
    const float ownScale = std::max(std::abs(object.xScale), std::abs(object.yScale));
    if (!area || ownScale == 0)
        return std::nullopt;
    return std::pair(*area, 1 / ownScale);
}

std::error_code Display::save(DisplayObject& object, std::string_view name, Folder folder) {
    const auto saved = savedArea(object);
    if (!saved)
        return std::make_error_code(std::errc::invalid_argument);
    return assets_.files().write(name, encodePng(capture(object, saved->first, saved->second)), folder);
}

// Takes its area and density from savedArea, as save does, so both arrive at the same picture for
// an unchanged object.
void Display::prepareSave(DisplayObject& object) {
    if (const auto saved = savedArea(object)) {
        const Picture picture = paintPicture(object, saved->first, saved->second);
        renderer_.prepareCapture(picture.list, picture.width, picture.height);
    }
}

} // namespace engine
