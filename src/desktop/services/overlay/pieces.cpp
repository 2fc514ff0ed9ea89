/*
 * Builds the parts of cards and notes from the engine's groups, shapes and texts. Everything is
 * made through add(), which places an object and puts it into its parent; the larger pieces are
 * groups of smaller ones. Callers get plain references, which are good only as long as the object
 * lives in the display tree.
 */
#include "desktop/services/overlay/pieces.h"

#include "engine/display/Display.h"
#include "engine/display/layout.h"

namespace desktop::pieces {

using engine::Shape;
using engine::Touch;

namespace {

template <class T, class... Arguments>
T& add(Group& parent, Point position, Arguments&&... arguments) {
    const auto object = parent.display().make<T>(parent.display(), std::forward<Arguments>(arguments)...);
    object->setPosition(position);
    parent.insert(object);
    return *object;
}

} // namespace

Group& group(Group& parent, Point position) {
    return add<Group>(parent, position);
}

Shape& box(Group& parent, const Rect& area, Color color, float cornerRadius) {
    auto& shape = add<Shape>(parent, area.center(), area.size(), cornerRadius);
    shape.fillColor = color;
    return shape;
}

Shape& solid(Group& parent, const Rect& area, Color color, float cornerRadius) {
    Shape& shape = box(parent, area, color, cornerRadius);
    shape.strokeColor = ink;
    shape.strokeWidth = 6;
    return shape;
}

Shape& blocker(Group& parent, const Rect& area, Color color) {
    Shape& shape = box(parent, area, color);
    // The listener does nothing; having one is what makes the shape take touches.
    shape.onTouch(shape.scope(), [](const Touch&) {});
    return shape;
}

engine::Text& text(Group& parent, Point position, std::string_view words, const Lettering& lettering) {
    auto& made = add<engine::Text>(
        parent, position, words,
        engine::TextStyle{
            .font = lettering.font, .fontSize = lettering.size, .width = lettering.width, .align = lettering.align});
    made.fillColor = lettering.color;
    // Half the alignment's number serves as the anchor: 1 gives 0.5, the middle.
    made.anchorX = static_cast<float>(lettering.align) / 2;
    return made;
}

Group& star(Group& parent, Point center, float radius, Color color) {
    // Five squashed diamonds, each reaching from a tip to the notch opposite.
    Group& whole = group(parent, center);
    for (int tip = 0; tip < 5; ++tip) {
        Group& arm = group(whole);
        // The turned square has a half diagonal of 0.691 radius. Centred at -0.309, it reaches
        // from the tip at -1 to the notch at 0.382. The squashing is left to the arm, so that it
        // acts on the diamond and not along the square's sides.
        box(arm, Rect::around({0, -0.309 * radius}, {0.977 * radius, 0.977 * radius}), color).rotation = 45;
        arm.xScale = 0.4f;
        arm.rotation = 72.f * tip;
    }
    return whole;
}

Group& button(Group& parent, const Rect& area, const std::string& label, Color color, engine::Callback onPress) {
    constexpr float depth = 14;
    constexpr float cornerRadius = 26;
    Group& whole = group(parent, area.center());
    whole.name = label;
    const Rect base = Rect::around({}, area.size());
    solid(whole, base, color * Color{0.58f, 0.62f, 0.66f}, cornerRadius);

    // A group of its own, so that the face can sink while the darker base stays put.
    Group& face = group(whole);
    // The face ends 14 above the base, which shows as the button's edge. Pressed, it sinks by 10
    // and leaves 4 of that.
    const Rect top{base.left, base.top, base.right, base.bottom - depth};
    solid(face, top, color, cornerRadius);
    box(face, Rect::at({top.left + 18, top.top + 8}, {0.14 * top.width(), 6}), white.withAlpha(0.45f), 4);
    shrinkToWidth(text(face, top.center() + Point(0, 4), label, {.size = 0.66f * top.height(), .color = white}),
                  top.width() - 30);

    // A press must begin on the button, which then holds the focus and follows the finger even
    // outside. A finger that slides in from elsewhere is ignored.
    whole.onTouch(whole.scope(), [&whole, &face, onPress = std::move(onPress)](const Touch& touch) {
        if (touch.phase == Touch::Phase::began)
            whole.setStageFocus(touch.id);
        if (!whole.isFocus())
            return;
        // The sunken face stays within the base, so pressing doesn't shift these bounds.
        const bool inside = whole.contentBounds().contains(touch.position);
        face.y = inside && !touch.isOver() ? depth - 4 : 0;
        if (touch.isOver())
            whole.removeStageFocus();
        // A cancelled touch is over too but presses nothing. The call comes last because it may
        // remove this very button, as closing a card does.
        if (inside && touch.phase == Touch::Phase::ended)
            onPress();
    });
    return whole;
}

} // namespace desktop::pieces
