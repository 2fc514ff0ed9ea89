/*
 * Makes the images and headings that several screens share, and leaves placing them to the caller.
 */
#include "game/view/backdrop.h"

namespace game {

Ref<Image> newBackdrop(Root& root) {
    auto backdrop = root.display.newImage("img/bg_generic.png");
    stretch(*backdrop, root.screenSize());
    return backdrop;
}

Ref<Image> newTitleStar(Root& root, float x, float width) {
    auto star = root.display.newImage("img/star_shape.png", {x, 0});
    fitWidth(*star, width);
    return star;
}

Ref<Group> newStarredTitle(Root& root, std::string_view text, float fontSize) {
    const auto msgTxt = root.display.newText(text, cartonSix, fontSize);
    // Wide titles keep the stars a tenth of their width away, narrow ones at least 48 units: a
    // width of 400 gives 248, and 600 gives 360.
    const float reach = std::max(0.6f * msgTxt->width(), 0.5f * msgTxt->width() + 0.6f * titleStarWidth);
    return root.display.newGroup(msgTxt, newTitleStar(root, -reach), newTitleStar(root, reach));
}

} // namespace game
