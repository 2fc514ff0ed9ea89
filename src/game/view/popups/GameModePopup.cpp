/*
 * Lays two picture buttons on a panel and reports the choice as a `result` message. The back key
 * sends the same "backButton" as the dimmed area, so a listener handles one way out.
 */
#include "game/view/popups/GameModePopup.h"

namespace game {

GameModePopup::GameModePopup(Root& root) : View(root) {
    shell_.addBackground(shell_.addDimmer(), shell_.answer(result), "backButton");
    shell_.onBackKey([&root] { root.dispatcher.send(result, {"backButton"}); });

    const auto popupBkg = here().newImage("img/game_mode_panel.png");
    fitHeight(*popupBkg, 0.8f * H);
    // A narrow screen limits the width instead: with H 1000 and W 500, a panel of 600 by 800
    // shrinks to 500 by about 667.
    if (popupBkg->contentWidth() > W)
        fitWidth(*popupBkg, W);

    // `row` is a share of the panel's height, measured from its middle: -0.21 on a panel 800 high
    // is 168 above it.
    const auto addMode = [&](std::string_view image, std::string_view buttonName, float row) {
        const auto button = here().newImage(image, {0, row * popupBkg->contentHeight()});
        fitWidth(*button, 0.8f * popupBkg->contentWidth());
        shell_.addButton(button, buttonName, shell_.answer(result));
    };
    addMode("img/btn_primaries.png", "primaryButton", -0.21f);
    addMode("img/btn_general.png", "generalButton", 0.21f);

    setPosition(root.center());
    z = 14;
}

} // namespace game
