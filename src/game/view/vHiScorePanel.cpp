/*
 * Builds the high score panel once from the stored score, then places the service's buttons on its
 * upper corners. `showSignedIn` picks which of them are seen, and can be called again when the
 * sign-in changes.
 */
#include "game/view/vHiScorePanel.h"

#include "plugins/Leaderboards/Leaderboards.h"

namespace game {

vHiScorePanel::vHiScorePanel(Root& root) : View(root) {
    const auto panel = here().newImage("img/panel_highscore.png");
    const auto label = here().newText("High Score", cartonSix, 80, "000"_rgb);
    label->y = -0.5f * panel->height() + 0.85f * label->height();

    const auto score = here().newText(std::to_string(root.data.get(keys::hiScore)), cartonSix, 160, "000"_rgb);
    score->y = 0.3f * score->height();
    // Only a score wider than the panel is shrunk; a short one keeps its size.
    if (score->width() > panel->width())
        fitWidth(*score, 0.95f * panel->width());

    const Point topLeft{-0.5f * panel->width(), -0.5f * panel->height()};
    btnLogin = here().newImage("img/btn_googleplay.png", topLeft);
    // Shares its corner with the sign-in button, as the two are never visible together.
    btn = here().newImage("img/btn_leaderboard.png", topLeft);
    btnAcheivement = here().newImage("img/btn_achievments.png", {-topLeft.x, topLeft.y});
    // Has to follow the making of all three buttons, whose visibility it sets.
    showSignedIn(root.Leaderboards().isInitialized());

    setScale(0.6f);
    setPosition(root.centerX, root.screenBottom - 0.55f * contentHeight());
    z = 5;
}

void vHiScorePanel::showSignedIn(bool signedIn) {
    btn->isVisible = btnAcheivement->isVisible = signedIn;
    btnLogin->isVisible = !signedIn && root.platform.android;
}

} // namespace game
