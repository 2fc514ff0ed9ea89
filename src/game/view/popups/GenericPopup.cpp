/*
 * Shows a promotion's picture with one button to accept and one to decline, and sends the tapped
 * button's name as `result`. The picture's name does several jobs: it finds the file, chooses the
 * layout and the analytics area, and is the answer for accepting.
 */
#include "game/view/popups/GenericPopup.h"

#include "game/view/vSmallButton.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

// Any picture other than the three known ones is logged as "empty".
std::string Promotion::area() const {
    if (image == shirtPromotion.image)
        return "T Shirt Shop";
    if (image == partnerWebPromotion.image)
        return "Lift Lantern Website";
    return image == partnerAppPromotion.image ? "Lift Lantern App" : "empty";
}

GenericPopup::GenericPopup(Root& root, const Promotion& promotion) : View(root), args(promotion) {
    shell_.addBackground(shell_.addDimmer(), shell_.answer(result));

    const auto popupBkg = here().newImage("img/" + std::string(args.image) + ".png");
    fitWidth(*popupBkg, 0.95f * W);
    // Measured after the fitting, so the button offsets below follow the size on the screen.
    const Size picture{popupBkg->contentWidth(), popupBkg->contentHeight()};
    if (args.image == shirtPromotion.image)
        addShirtButtons(picture);
    else
        addLabelledButtons(picture);

    setPosition(root.center());
    z = 14;
    root.GameAnalytics().log({.event_id = "Open Popup", .area = args.area()});
}

void GenericPopup::addShirtButtons(Size picture) {
    addButton(here().newImage("img/btn_checkitout.png"), args.image, 0.3f, {0, 0.31f * picture.height});
    addButton(here().newImage("img/exit_button.png"), args.noCallback, 0.1f,
              {-0.43f * picture.width, -0.47f * picture.height});
}

void GenericPopup::addLabelledButtons(Size picture) {
    constexpr float share = 0.24f;
    // With W 1000 the buttons are 240 wide and centred at 156 and -156, which leaves 72 between
    // them.
    const Point right{0.65f * share * W, 0.38f * picture.height};
    addButton(add<vSmallButton>(args.yesTxt, "green"), args.image, share, right);
    addButton(add<vSmallButton>(args.noTxt, "small"), args.noCallback, share, {-right.x, right.y});
}

void GenericPopup::addButton(const Ref<DisplayObject>& button, std::string_view buttonName, float share, Point at) {
    fitWidth(*button, share * W);
    button->setPosition(at);
    shell_.addButton(button, buttonName, shell_.answer(result));
}

void GenericPopup::close() {
    shell_.close(easing::linear);
}

void GenericPopup::onRemove() {
    View::onRemove();
    // Tied to the removal and not to `close`, so touches return however the popup goes away.
    root.dispatcher.allowTouches();
}

} // namespace game
