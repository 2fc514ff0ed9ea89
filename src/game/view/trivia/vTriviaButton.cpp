/*
 * Stacks the looks of an answer under its label and shows one at a time.
 */
#include "game/view/trivia/vTriviaButton.h"

#include "game/view/stillOf.h"

namespace game {

vTriviaButton::vTriviaButton(Root& root, const brio::Atlas& sheet, int index) : View(root) {
    // The order must match Look, whose values index looks_.
    for (const char* frame : {"btn_blue", "btn_clear", "btn_wrong", "btn_correct", "button_ghostcorrect"})
        insert(looks_.emplace_back(stillOf(sheet, frame)));
    labelTxt_ = here().newText("", cartonSix, 55);
    setState(Look::open);
    fitWidth(*this, 0.34f * W);
    // Indexes 1 to 4 fill the grid row by row: 3 gives row 1, column 0. The fitting above comes
    // first, since the steps use the final size.
    const int row = (index - 1) / 2;
    setPosition(1.15f * contentWidth() * static_cast<float>((index - 1) % 2),
                contentHeight() * static_cast<float>(row));
}

void vTriviaButton::setChoice(std::string_view choice) {
    labelTxt_->setText(choice);
    shrinkToWidth(*labelTxt_, 0.76f * looks_.front()->width());
}

void vTriviaButton::setState(Look look) {
    for (const auto& image : looks_)
        image->isVisible = image == looks_[static_cast<std::size_t>(look)];
}

} // namespace game
