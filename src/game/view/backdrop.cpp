#include "game/view/backdrop.h"

namespace game {

Ref<Image> newBackdrop(Root& root) {
    auto backdrop = root.display.newImage("img/bg_generic.png");
    stretch(*backdrop, root.screenSize());
    return backdrop;
}

Ref<Group> newStarredTitle(Root& root, std::string_view text, float fontSize) {
    const auto msgTxt = root.display.newText(text, cartonSix, fontSize);
    auto title = root.display.newGroup(msgTxt);
    for (const float side : {-1.f, 1.f}) {
        const auto star = root.display.in(title).newImage("img/star_shape.png");
        star->x = side * std::max(0.6f * msgTxt->width(), 0.5f * msgTxt->width() + 0.6f * star->width());
    }
    return title;
}

} // namespace game
