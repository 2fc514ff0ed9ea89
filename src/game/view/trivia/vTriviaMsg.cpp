#include "game/view/trivia/vTriviaMsg.h"

#include <fmt/core.h>

namespace game {

vTriviaMsg::vTriviaMsg(Root& root) : View(root) {
    bkg_ = here().newImage("img/panel_txt.png");
    fitWidth(*bkg_, 0.9f * W);
    titleTxt_ = here().newText("", cartonSix, 50, "f00"_rgb);
    titleTxt_->y = -0.27f * bkg_->contentHeight();

    const bool narrow = H / W > 1.4f;
    msgTxt_ = here().newParagraph(
        "", narrow ? 40 : 46,
        {.font = cartonSix, .fontSize = narrow ? 38.f : 44.f, .lineHeight = 1.2f, .align = Align::center});
}

void vTriviaMsg::ask(std::string_view question) {
    msgTxt_->setText(question);
    msgTxt_->y = -msgTxt_->localBounds().value_or(Rect()).center().y;
}

void vTriviaMsg::showScore(int correct) {
    titleTxt_->setText(fmt::format("You got {}/{} Questions Right!", correct, TRIVIA_TOTAL));
    msgTxt_->setText("Visit Election Central for \n more information and voting resources");
    msgTxt_->y = -0.18f * bkg_->contentHeight();
}

} // namespace game
