/*
 * Makes a text's border from shifted copies in the stroke colour, with the plain text over them,
 * all inside one snapshot. `make` creates the plain text first, because its measured size decides
 * the size of the picture. Later changes have to reach every copy and then redraw the picture,
 * which `update` does.
 */
#include "tidemark/StrokeText.h"

#include "brio/Root.h"

namespace tidemark {

namespace {

Ref<engine::Text> newCopy(brio::Root& root, const StrokeTextOptions& options, Color color, Point position) {
    return root.display.newText({.text = options.text,
                                 .font = options.font,
                                 .fontSize = options.fontSize,
                                 .color = color,
                                 .position = position,
                                 .width = options.width,
                                 .height = options.height,
                                 .align = options.align});
}

// The border counts on both sides, and the height leaves room for twice the measured text. A text
// of 100 by 30 with a stroke of 2 and no size in the options gives 104 by 64.
Size pictureSize(const engine::Text& text, const StrokeTextOptions& options) {
    const double border = 2.0 * options.strokeWidth;
    return {std::max(text.contentWidth(), options.width) + border,
            std::max(2 * text.contentHeight(), options.height) + border};
}

} // namespace

Ref<StrokeText> StrokeText::make(brio::Root& root, const StrokeTextOptions& options) {
    return root.display.make<StrokeText>(root, options, newCopy(root, options, options.color, {}));
}

StrokeText::StrokeText(brio::Root& root, const StrokeTextOptions& options, Ref<engine::Text> plain)
    : Snapshot(root.display.cache, pictureSize(*plain, options)), unstroked(std::move(plain)) {
    // One copy for each whole offset in the square except the middle: a stroke of 2 makes 24
    // copies, a stroke of 0 none. The number grows with the square of the width.
    for (int i = -options.strokeWidth; i <= options.strokeWidth; ++i)
        for (int j = -options.strokeWidth; j <= options.strokeWidth; ++j)
            if (i != 0 || j != 0)
                group->insert(strokes.emplace_back(newCopy(root, options, options.strokeColor, Point(i, j))));
    // Inserted last, to lie above the strokes.
    group->insert(unstroked);
    setPosition(options.position);
}

void StrokeText::update(std::string_view text) {
    unstroked->setText(text);
    for (const auto& copy : strokes)
        copy->setText(text);
    invalidate();
}

} // namespace tidemark
