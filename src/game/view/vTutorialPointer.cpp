/*
 * Builds a card with two alternative pictures and a text over them, showing the first picture. The
 * view is fitted last, so pictures and text shrink together.
 */
#include "game/view/vTutorialPointer.h"

namespace game {

vTutorialPointer::vTutorialPointer(Root& root, std::string_view text)
    : View(root), img(here().newImage("img/panel_taphere.png")), imgAlt(here().newImage("img/gacha_popup.png")),
      msg(here().newParagraph(text, 20,
                              {.font = cartonSix, .fontSize = 90, .lineHeight = 1.2f, .align = Align::center})) {
    imgAlt->isVisible = false;
    msg->y = -0.45f * img->height();
    fitWidth(*this, 0.4f * W);
}

} // namespace game
