/*
 * Lays out a card from its header downwards and fits it into an area. The body is drawn first, the
 * buttons go below wherever it ends, and only then is the height known that the frame needs. The
 * groups are therefore made ahead of their contents, in the order in which they must lie on each
 * other. The frame comes first and so stays behind the body and buttons, though it is filled last.
 */
#include "desktop/services/overlay/Card.h"

#include "desktop/services/overlay/pieces.h"

namespace desktop {

using namespace pieces;

namespace {

constexpr float padding = 40;
// 540 / 2 + 40 = 310, so a panel is 620 wide.
constexpr float halfWidth = Card::bodyWidth / 2 + padding;
constexpr float cornerRadius = 32;
constexpr float headerHeight = 88;
constexpr float buttonHeight = 92;
constexpr float buttonGap = 22;

/// Returns the lower edge of the last row.
float drawButtons(Group& card, float top, const std::vector<std::string>& labels,
                  const std::function<void(int)>& onPress) {
    const int count = static_cast<int>(labels.size());
    const bool inRow = count <= 2;
    const engine::Size size(inRow ? (Card::bodyWidth - buttonGap) / 2 : Card::bodyWidth - 2 * padding, buttonHeight);
    // Without labels this stays at `top`, which then counts as the lower edge.
    float bottom = top;
    for (int i = 0; i < count; ++i) {
        // Two buttons are (540 - 22) / 2 = 259 wide, with their centres at -140.5 and 140.5. A
        // single one keeps that width and sits at 0.
        const Point offset = inRow ? Point((i - (count - 1) / 2.0) * (size.width + buttonGap), 0)
                                   : Point(0, i * (size.height + buttonGap));
        const Rect area = Rect::around(Point(0, top + size.height / 2) + offset, size);
        button(card, area, labels[i], i == (inRow ? count - 1 : 0) ? green : blue, [onPress, i] { onPress(i); });
        bottom = area.bottom;
    }
    return bottom;
}

void drawFrame(Group& frame, float height, const std::string& title) {
    const Rect panel{-halfWidth, 0, halfWidth, height};
    box(frame, Rect::at({panel.left, 14}, panel.size()), ink.withAlpha(0.35f), cornerRadius);
    box(frame, panel, cream, cornerRadius);
    box(frame, {panel.left, 0, panel.right, headerHeight}, red, cornerRadius);
    // Squares off the header's lower corners, which the rounded box above would leave showing
    // cream.
    box(frame, {panel.left, cornerRadius, panel.right, headerHeight}, red);
    box(frame, {panel.left, headerHeight - 3, panel.right, headerHeight + 3}, ink);
    // Has a clear fill and is drawn last, so that the outline also runs over the header.
    solid(frame, panel, cream.withAlpha(0), cornerRadius);

    constexpr float middle = headerHeight / 2 + 2;
    auto& heading =
        text(frame, {panel.left + 30, middle}, title, {.size = 58, .color = white, .align = engine::Align::left});
    shrinkToWidth(heading, panel.width() - 60);
    // As many stars as the title leaves room for.
    const float taken = heading.x + heading.contentWidth() + 30;
    // A title 450 wide ends at 170, so `taken` is 200: the stars at 270 and 230 are drawn, the one
    // at 190 isn't.
    for (int i = 0; i < 3; ++i)
        if (const float x = panel.right - 40 - 40.f * i; x > taken)
            star(frame, {x, middle}, 18, cream);
}

} // namespace

Card Card::withMessage(std::string title, std::string message, std::vector<std::string> buttons) {
    return {.title = std::move(title),
            .fillBody = [message = std::move(message)](
                            Group& body) { text(body, {}, message, {.width = bodyWidth}).anchorY = 0; },
            .buttons = std::move(buttons)};
}

Group& Card::draw(Group& parent, const Rect& area, const std::function<void(int)>& onPress) const {
    Group& centered = group(parent, area.center());
    Group& card = group(centered);
    Group& frame = group(card);
    Group& body = group(card, {0, headerHeight + padding});
    fillBody(body);
    // A body that drew nothing has no bounds and counts as having no height.
    const float bodyBottom = body.y + body.localBounds().value_or(Rect()).bottom;
    // A body 200 high ends at 328, a single row of buttons spans 368 to 460, and the height
    // becomes 490.
    const float height = drawButtons(card, bodyBottom + padding, buttons, onPress) + 0.75f * padding;
    drawFrame(frame, height, title);

    // Puts the card's middle on the origin of `centered`, so that scaling leaves it in the middle
    // of the area.
    card.y = -height / 2;
    centered.setScale(std::min({1.f, area.width() / (2 * halfWidth + padding), area.height() / (height + padding)}));
    return centered;
}

} // namespace desktop
