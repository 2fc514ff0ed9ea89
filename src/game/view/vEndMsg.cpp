/*
 * Lays out a quotation: the panel, its title and message, then the link button and its text. The
 * panel is fitted to the screen first, because the offsets of what follows are shares of its
 * fitted size.
 */
#include "game/view/vEndMsg.h"

namespace game {

vEndMsg::vEndMsg(Root& root, const Quote& quote) : View(root) {
    const auto panel = here().newImage("img/quote_panel.png");
    fitWidth(*panel, 0.9f * W);
    const float panelHeight = panel->contentHeight();

    const auto title = here().newText(quote.title.empty() ? "You Don't Say" : quote.title, cartonSix, 55);
    title->anchorX = 0;
    title->setPosition(-0.34f * panel->contentWidth(), -0.35f * panelHeight);

    const auto message = here().newParagraph(
        quote.msg, 50, {.font = cartonSix, .fontSize = 42, .lineHeight = 1.2f, .align = Align::center});
    message->y = -0.22f * panelHeight;
    fitWidth(*message, 0.8f * W);

    btn = here().newImage("img/btn_link.png", {0, 0.5 * panelHeight});
    fitWidth(*btn, 0.15f * W);
    const auto label = here().newText(quote.btnTxt, cartonSix, 40);
    // Centred 0.65 of the button's height below the button's centre, so past its lower edge at
    // 0.5.
    label->y = btn->y + 0.65f * btn->contentHeight();
    btn->isVisible = label->isVisible = !quote.btnTxt.empty();

    anchorChildren = true;
    // With the children anchored, this makes the position below that of the group's top edge.
    anchorY = 0;
    setPosition(root.centerX, root.screenTop + 0.15f * H);
}

} // namespace game
