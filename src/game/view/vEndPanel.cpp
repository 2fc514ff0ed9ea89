/*
 * Builds a picture to tap, with a glow behind it, a caption under it and a grey picture with a
 * timer in reserve. `enablePanel` changes only the glow and the greyscale, while `showWait` swaps
 * the button for the grey picture.
 */
#include "game/view/vEndPanel.h"

#include "game/view/skeletons.h"

namespace game {

Ref<DisplayObject> newButtonGlow(Root& root) {
    return newSkeleton(root, "button_glow", {.defaultAnimation = "appear", .loop = Loop::yes});
}

vEndPanel::vEndPanel(Root& root, std::string_view caption, std::string_view btnImage)
    : View(root), glow(newButtonGlow(root)), btn(here().newImage("img/" + std::string(btnImage))),
      label(here().newText(caption, cartonSix, 50)), grey_(here().newImage("img/btn_gift_gray.png")),
      timer_(here().newText("", cartonSix, 95)) {
    // The glow was made outside this view, so it must be inserted; index 0 puts it behind the
    // picture.
    insertAt(0, *glow);
    fitHeight(*glow, 1.7f * btn->height());
    glow->alpha = 0;
    grey_->isVisible = false;
    label->y = 0.6f * btn->height();

    // White letters would drown in the glow.
    const auto plate = here().newRoundedRect(label->position(), {label->width() + 36, 58}, 20);
    plate->fillColor = "1d1b3a"_rgb;
    label->toFront();
}

void vEndPanel::enablePanel(bool on) {
    glow->alpha = on ? 1 : 0;
    btn->greyscale = !on;
}

void vEndPanel::showWait(bool isDue, std::string_view wait) {
    glow->alpha = isDue ? 1 : 0;
    btn->isVisible = isDue;
    grey_->isVisible = !isDue;
    timer_->setText(isDue ? "" : wait);
    // Shrinks a long wait but never enlarges a short one: a picture 200 wide and a text of 328
    // give 164 / 328 = 0.5. The floor of 1 avoids dividing by the width of an empty text.
    timer_->setScale(std::min(1.f, 0.82f * grey_->width() / std::max(1.f, timer_->width())));
}

} // namespace game
