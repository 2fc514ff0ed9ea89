/*
 * Builds the texts, panels and callouts that lie over the playing field, and hides those that must
 * wait for their moment. The constructor makes the pause button first and then calls four helpers,
 * each of which fills its own groups. Their order matters: the stopped count is placed by the
 * pause button's width, and the goals by the stopped count's height. After that the class does
 * nothing by itself; its public members are there to be written and shown from outside.
 */
#include "game/view/vHud.h"

namespace game {

namespace {

constexpr float panelScale = 0.6f;
constexpr Color black = "000"_rgb;
constexpr Color red = "f00"_rgb;
constexpr Color white;

/// Sets a text off from whatever scenery lies behind it.
Ref<Text> outlined(Ref<Text> text, Color color) {
    text->strokeWidth = 4;
    text->strokeColor = color;
    return text;
}

} // namespace

vHud::vHud(Root& root) : View(root), pauseBtn(root.display.newImage("img/btn_pause.png")) {
    pauseBtn->name = "pauseBtn";
    pauseBtn->setScale(panelScale);
    // Read after scaling, so the offsets fit the size on screen. The centre lies 0.55 of a width
    // from the edge, which leaves a margin of 0.05.
    pauseBtn->setPosition(root.screenLeft + 0.55f * pauseBtn->contentWidth(),
                          root.screenTop + 0.55f * pauseBtn->contentHeight());
    pauseBtn->z = 7;

    addScore();
    addStoppedCount();
    addGoals();
    addCallouts();
}

// Writes each text twice, the black copy first so that the white one covers it. The amount has two
// objects, so a new score must be written to both.
void vHud::addScore() {
    scoreInfo = here().newGroup();
    const auto write = [&](std::string_view text, float size, Color color, Point position) {
        return root.display.in(scoreInfo).newText({.text = text,
                                                   .font = cartonSix,
                                                   .fontSize = size,
                                                   .color = color,
                                                   .position = position,
                                                   .anchor = {1, 0}});
    };
    constexpr Point shadow{2, 2};
    scoreAmtShadow = write("0", 80, black, shadow);
    // The label hangs from the amount's measured height, so the amount has to exist first.
    const Point label{0, 0.9f * scoreAmtShadow->height()};
    write("Points", 36, black, label + shadow);
    scoreAmt = write("0", 80, white, {});
    write("Points", 36, white, label);

    scoreInfo->anchorChildren = true;
    // Pinned by its top right corner, so a longer score grows to the left and stays on the screen.
    scoreInfo->setAnchor({1, 0});
    scoreInfo->setPosition(root.screenRight - 0.01f * W, root.screenTop);
}

void vHud::addStoppedCount() {
    stoppedAmt = root.display.newText({.text = "0", .font = cartonSix, .fontSize = 80, .anchor = {}});
    const auto label = root.display.newText({.text = "Stopped",
                                             .font = cartonSix,
                                             .fontSize = 36,
                                             .position = {0, 0.8f * stoppedAmt->height()},
                                             .anchor = {}});
    stoppedInfo = here().newGroup(label, stoppedAmt);
    stoppedInfo->anchorChildren = true;
    stoppedInfo->setAnchor({});
    // Clears the pause button: at a width of 100 that spans 5 to 105, and the count starts at 115.
    stoppedInfo->setPosition(root.screenLeft + 1.15f * pauseBtn->contentWidth(), root.screenTop);
    stoppedInfo->isVisible = false;
}

// Needs `stoppedInfo`, whose height sets how low both goal groups sit, even though that group is
// hidden.
void vHud::addGoals() {
    const auto panel = [&](std::string_view path, float anchor) {
        auto image = root.display.newImage(path, {}, {anchor, 0.5f});
        image->setScale(panelScale);
        return image;
    };
    // Low enough to clear the coin panel.
    const float top = root.screenTop + 1.8f * stoppedInfo->height();

    hitsBkg = panel("img/panel_objects.png", 0);
    survivalBkg = panel("img/panel_timer.png", 0);
    collectBkg = panel("img/panel_pie.png", 0);
    // One text serves all three panels on the left. It starts 0.45 of the way across the first: a
    // panel 240 wide on screen puts it at 108.
    remainingAmt = root.display.newText({.font = cartonSix,
                                         .fontSize = 50,
                                         .color = black,
                                         .position = {0.45f * hitsBkg->contentWidth(), 0},
                                         .anchor = {0, 0.5f}});
    goalInfo = here().newGroup(hitsBkg, survivalBkg, collectBkg, remainingAmt);
    goalInfo->setPosition(root.screenLeft, top);
    // The group and its panels are faded separately, so showing a goal takes both the group's
    // alpha and that of the one panel wanted.
    goalInfo->alpha = hitsBkg->alpha = survivalBkg->alpha = collectBkg->alpha = 0;

    pointsBkg = panel("img/panel_points.png", 1);
    remainingTxt =
        root.display.newText({.text = "0", .font = cartonSix, .fontSize = 80, .color = black, .anchor = {1, 0.5f}});
    targetInfo = here().newGroup(pointsBkg, remainingTxt);
    // Its children are anchored at their right edge, so the group's origin can sit on the screen's
    // edge.
    targetInfo->setPosition(root.screenRight, top);
}

void vHud::addCallouts() {
    addScoreTxt = outlined(root.display.newText("+10", film, 60, red), white);
    // Relative to `scoreEffect`, so the text keeps its 70 units above the group's origin wherever
    // the group is moved.
    addScoreTxt->y = -70;
    scoreEffect = here().newGroup(addScoreTxt);
    scoreEffect->setPosition(root.centerX, POINT_POSITION * H);
    scoreEffect->alpha = 0;

    sweetTxt = add<tidemark::spineWrapper>("spine/sweet/sweet.json",
                                           tidemark::SpineOptions{.imageDir = "spine/sweet",
                                                                  .defaultAnimation = "appear",
                                                                  .position = {root.centerX, 0.2f * H}});
    sweetTxt->alpha = 0;

    countDownTxt = outlined(here().newText("3", film, 150), "1d1b3a"_rgb);
    countDownTxt->setPosition(root.centerX, root.screenTop + 300);
    countDownTxt->alpha = 0;

    // Starts empty rather than transparent, as does the multiplier below: writing the text is
    // enough to show it.
    msgTxt = here().newParagraph(
        "", 32, {.font = film, .fontSize = 54, .lineHeight = 1.2f, .align = Align::center, .color = "ff0"_rgb});
    msgTxt->setPosition(root.centerX, root.centerY - 200);

    multiplierTxt = outlined(root.display.newText("", cartonSix, 80, red), white);
    multiEffect = here().newGroup(multiplierTxt);
    multiEffect->setPosition(root.centerX, 0.28f * H);
}

} // namespace game
