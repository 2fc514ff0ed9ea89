#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/display/layout.h"

/// What the desktop's own dialogs are drawn from. Each piece goes to the front of `parent`.
namespace desktop::pieces {

using engine::Color;
using engine::Group;
using engine::Point;
using engine::Rect;

constexpr Color rgb(unsigned hex) {
    return {(hex >> 16) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f};
}

inline constexpr Color white;
inline constexpr Color ink = rgb(0x1d1b3a);
inline constexpr Color cream = rgb(0xfff8ea);
inline constexpr Color red = rgb(0xe5383b);
inline constexpr Color blue = rgb(0x2f6bea);
inline constexpr Color navy = rgb(0x1a3c99);
inline constexpr Color gold = rgb(0xffc933);
inline constexpr Color green = rgb(0x35b85c);
inline constexpr Color grey = rgb(0x77748c);

struct Lettering {
    float size = 46;
    Color color = ink;
    /// Above 0, the text wraps at this width.
    float width = 0;
    /// Also which of the text's edges lies at its position.
    engine::Align align = engine::Align::center;
    const char* font = "CartonSix";
};

Group& group(Group& parent, Point position = {});
engine::Shape& box(Group& parent, const Rect& area, Color color, float cornerRadius = 0);
/// A box with an ink outline.
engine::Shape& solid(Group& parent, const Rect& area, Color color, float cornerRadius);
/// A box that keeps every touch from what lies below.
engine::Shape& blocker(Group& parent, const Rect& area, Color color);
engine::Text& text(Group& parent, Point position, std::string_view words, const Lettering& lettering = {});
Group& star(Group& parent, Point center, float radius, Color color);
/// Named after its label. It is pressed by lifting the finger inside it.
Group& button(Group& parent, const Rect& area, const std::string& label, Color color, engine::Callback onPress);

} // namespace desktop::pieces
