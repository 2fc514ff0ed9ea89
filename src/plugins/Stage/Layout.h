#pragma once

#include "brio/ScreenMetrics.h"
#include "brio/vocabulary.h"
#include "engine/files/Json.h"
#include "engine/physics/Body.h"

namespace plugins {

using namespace vocabulary;

/// Which controllers an element gets.
struct Controllers {
    std::vector<std::string> paths;
    /// The one named after the view, or after the element.
    bool namesake = false;
};

/// Places an element by fractions of the screen.
struct Oriented : engine::Component {
    Point fraction;
    bool fromRight = false;
    bool fromBottom = false;
    Point offset;
};

/// One element of a scene's layout. See docs/layouts.md.
struct LayoutEntry {
    /// Already resolved: in the order in which they are detected.
    enum class Type { view, image, circle, text, bitmapText, rect, group, undetected, incomplete };

    std::string name;
    Type type = Type::undetected;
    /// The entry as written, for messages.
    std::string printed;

    std::string className;
    Controllers _controller;
    std::string delegate;
    std::string touch;
    std::string group;
    std::optional<Oriented> _orient;
    std::optional<engine::BodyType> bodyType;
    engine::Fixture bodyProperties;

    /// The display properties that the entry sets.
    std::vector<std::pair<float DisplayObject::*, float>> numbers;
    std::vector<std::pair<bool DisplayObject::*, bool>> flags;

    Point anchor{0.5, 0.5};
    std::optional<float> width, height, radius, cornerRadius, strokeWidth, fontSize, lineHeight, kerning;
    std::optional<Color> color, textColor, strokeColor, shadowColor;
    std::string text, font, path, sheet, still, clip;
    Align align = Align::left;
    std::vector<std::string> frames;
    std::optional<Duration> delay;
    int loop = 0;
    int repeats = 1;

    void copyFieldsTo(DisplayObject& object) const;
};

using Layout = std::vector<LayoutEntry>;

/// Throws an error that names the element and the field for anything it doesn't understand.
Layout parseLayout(const engine::Json& table, const brio::ScreenMetrics& screen);

} // namespace plugins
