/*
 * Puts a centred label over a button image picked by `kind`, which must name an existing img/btn_
 * picture.
 */
#include "game/view/vSmallButton.h"

namespace game {

vSmallButton::vSmallButton(Root& root, std::string_view text, std::string_view kind) : View(root) {
    image_ = here().newImage("img/btn_" + std::string(kind) + ".png");
    label = here().newText(text, cartonSix, 100);
}

} // namespace game
