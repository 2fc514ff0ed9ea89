/*
 * Gives each menu button its image, scale and place at the screen's edge. Every constructor loads
 * the image through SceneButton, adds any text and then parks itself, mostly by one of the shared
 * helpers. That order matters, because parking and fitting measure the button as it is at that
 * moment.
 */
#include "game/view/sceneButtons.h"

namespace game {

SceneButton::SceneButton(Root& root, std::string_view image) : View(root), img(here().newImage(image)) {}

void SceneButton::park(Column column, Row row) {
    // The column and row are -1, 0 or 1, so 0 leaves the button on the centre line. With W at
    // 1000, a button 100 wide at the top right lies 445 from the centre, and its edge 5 short of
    // the screen's. The top row's inset applies sideways too.
    const float inset = row == Row::top ? 0.55f : 0.5f;
    setPosition(root.centerX + static_cast<float>(column) * (W / 2 - inset * contentWidth()),
                root.centerY + static_cast<float>(row) * (H / 2 - inset * contentHeight()));
}

void SceneButton::parkIcon(Column column, Row row) {
    // Set before parking, which uses the scaled size.
    setScale(0.6f);
    park(column, row);
    z = 5;
}

void SceneButton::parkMain() {
    setScale(UI_SPRITE_SCALE * 0.5f);
    park(Column::right, Row::bottom);
    z = 5;
}

void SceneButton::parkFitted(float share, Column column, Row row) {
    fitWidth(*this, share * W);
    park(column, row);
}

void SceneButton::addTwoLines(std::string_view upper, std::string_view lower) {
    const auto upperLine = here().newText(upper, cartonSix, 60);
    upperLine->y = -0.5f * upperLine->height();
    here().newText(lower, cartonSix, 60)->y = -upperLine->y;
}

vReturnButton::vReturnButton(Root& root) : SceneButton(root, "img/btn_return.png") {
    parkIcon(Column::left, Row::top);
}

// Takes the same corner as vReturnButton, so a layout has room for only one of them.
vOptionButton::vOptionButton(Root& root) : SceneButton(root, "img/btn_options.png") {
    parkIcon(Column::left, Row::top);
}

vLogoutButton::vLogoutButton(Root& root) : SceneButton(root, "img/btn_logout.png") {
    parkIcon(Column::right, Row::top);
}

vShopButton::vShopButton(Root& root) : SceneButton(root, "img/btn_character.png") {
    parkIcon(Column::left, Row::bottom);
}

vShopButton2::vShopButton2(Root& root) : SceneButton(root, "img/button_shop.png") {
    parkIcon(Column::right, Row::top);
}

vPlayButton::vPlayButton(Root& root) : SceneButton(root, "img/btn_start.png") {
    parkMain();
}

vChooseButton::vChooseButton(Root& root) : SceneButton(root, "img/OK_button.png") {
    parkMain();
}

vElectionButton::vElectionButton(Root& root) : SceneButton(root, "img/btn_election_central.png") {
    parkFitted(0.2f, Column::right, Row::middle);
}

vTShirtButton::vTShirtButton(Root& root) : SceneButton(root, "img/btn_tshirt2.png") {
    parkFitted(0.2f, Column::left, Row::middle);
}

vMoreButton::vMoreButton(Root& root) : SceneButton(root, "img/btn_green.png") {
    addTwoLines("Get More", "Games");
    parkFitted(0.25f, Column::right, Row::top);
}

vRestoreButton::vRestoreButton(Root& root) : SceneButton(root, "img/btn_green.png") {
    addTwoLines("Restore", "Purchases");
    setScale(0.75f);
    // Follows the screen's real bottom instead of H, with 0.3 of the button's height left free
    // below it.
    setPosition(root.centerX, root.screenBottom - 0.8f * contentHeight());
}

vGachaButton2::vGachaButton2(Root& root) : SceneButton(root, "img/btn_gacha2.png") {
    parkFitted(0.3f, Column::right, Row::bottom);
}

vCornerButton::vCornerButton(Root& root)
    : SceneButton(root, "img/btn_corner.png"), label(here().newText("Press", cartonSix, 100)) {
    parkFitted(0.3f, Column::right, Row::bottom);
}

vBuyButton::vBuyButton(Root& root)
    : SceneButton(root, "img/btn_buy.png"), label(here().newText("Unlock", cartonSix, 60)),
      cost(here().newText("", cartonSix, 70)) {
    // Both texts stay at the middle: the label ends there and the cost hangs below it. The cost is
    // still empty during the fit, so its later text doesn't affect the scale.
    label->anchorY = 1;
    cost->anchorY = 0;
    parkFitted(0.3f, Column::left, Row::bottom);
}

} // namespace game
