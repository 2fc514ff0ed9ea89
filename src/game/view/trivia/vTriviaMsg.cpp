/*
 * Writes a question or the final score on one panel. Both go through setMessage, which shrinks the
 * text to the room, and then set its height on the panel.
 */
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
    setMessage(question);
    // Brings the middle of the text to the panel's origin, using the scale just set: a local
    // centre at 30 with scale 0.5 gives y = -15.
    msgTxt_->y = -msgTxt_->yScale * msgTxt_->localBounds().value_or(Rect()).center().y;
}

void vTriviaMsg::setMessage(std::string_view text) {
    msgTxt_->setText(text);
    // The panel's rounded ends and its score line above leave this much of it for the text.
    const float roomWidth = 0.88f * bkg_->contentWidth();
    const float roomHeight = 0.8f * bkg_->contentHeight();
    // The 1 keeps short texts from growing. Room of 500 by 200 for a text of 1000 by 250 gives
    // min(1, 0.5, 0.8) = 0.5.
    msgTxt_->setScale(std::min({1.f, roomWidth / msgTxt_->width(), roomHeight / msgTxt_->height()}));
}

void vTriviaMsg::showScore(int correct) {
    titleTxt_->setText(fmt::format("You got {}/{} Questions Right!", correct, TRIVIA_TOTAL));
    setMessage("Visit Election Central for \n more information and voting resources");
    msgTxt_->y = -0.18f * bkg_->contentHeight();
}

} // namespace game
