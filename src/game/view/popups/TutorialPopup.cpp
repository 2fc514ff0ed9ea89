/*
 * Builds one instruction card: panels, text and pictures go into content_, which is then scaled to
 * the screen over a coloured dimmer. The step decides the parts and the backdrop's colour
 * together, in addParts. Positions inside the card count from its middle, with negative y upwards,
 * and later parts lie over earlier ones. Steps 2 and 3 also get a tapping hint, moved once a
 * second by a timer in the view's scope.
 */
#include "game/view/popups/TutorialPopup.h"

#include "game/view/skeletons.h"
#include "game/view/stillOf.h"

namespace game {

namespace {

// Channels are fractions of 1, here 37, 83 and 201 out of 256. The constructor thins the chosen
// colour to 0.75 alpha.
constexpr Color blue{0.14453125f, 0.32421875f, 0.78515625f};
constexpr Color skyBlue{0.14453125f, 0.58203125f, 0.78515625f};
constexpr Color green{0, 0.62109375f, 0.17578125f};
constexpr Color red{0.828125f, 0.046875f, 0.046875f};
constexpr Color orange{1, 0.60546875f, 0};

/// Shown at full size, so that its line lies where the mission's will.
constexpr int zoneStep = 8;

} // namespace

TutorialPopup::TutorialPopup(Root& root, const brio::Atlas& atlas, int step)
    : View(root), currentStep(step > 0 ? step : root.data.get(keys::tutorialStep)), content_(here().newGroup()) {
    // Makes the content at least as wide as the screen.
    root.display.in(content_).newRect({}, root.screenSize())->alpha = 0;
    shell_.addDimmer()->fillColor = addParts(atlas).withAlpha(0.75f);
    // The parts must be in by now, since the fit measures them. If none is wider than the screen,
    // the clear rectangle sets the width and most cards come out at 0.7 of their size. The tap
    // hint is added afterwards, so it can't alter the scale.
    fitWidth(*content_, currentStep == zoneStep ? W : 0.7f * W);
    if (currentStep == 2 || currentStep == 3)
        addTapHint();

    setPosition(root.center());
    z = 6;
}

Color TutorialPopup::addParts(const brio::Atlas& atlas) {
    switch (currentStep) {
    case 1:
        addPanel("panel_tutorial_1");
        addText("TAP TO DROP \n OBJECTS!", {}, 0.8f);
        return blue;
    case 2:
        addPanel("panel_tutorial_1");
        addPicture(stillOf(atlas, "rock"), {0, -0.4f * H});
        addText("TAP ANYWHERE \n TO STOP OBJECTS", {}, 0.8f);
        return blue;
    case 3:
        addComfortCard(atlas);
        return skyBlue;
    case 4:
        addScoreCard(atlas);
        return green;
    case 5:
        addTrapCard(atlas);
        return red;
    case 6:
        addCatchCard("DON'T TAP THE \n SHIELDS TO COLLECT", 24, stillOf(atlas, "powerup_shield"), 0.7f);
        return skyBlue;
    case 7:
        addCatchCard("DON'T TAP THE \n PIES TO COLLECT", 24, stillOf(atlas, "pie"), 0.7f);
        return blue;
    case zoneStep:
        addZoneCard(atlas);
        return orange;
    case 9:
        addCatchCard("DON'T TAP TREASURE CHESTS \n COMPLETE MISSION TO OPEN", 28,
                     root.display.newImage("img/treasure_chest.png"), 0.5f);
        return orange;
    case 10:
        addCatchCard("COLLECT TO TEMPORARILY \n GET DOUBLE POINTS", 28, stillOf(atlas, "powerup_bonus"), 0.7f);
        return green;
    // A step outside 1 to 10 leaves the card without parts.
    default:
        return blue;
    }
}

void TutorialPopup::addComfortCard(const brio::Atlas& atlas) {
    const auto rock = stillOf(atlas, "rock");
    const float rockY = -0.35f * H;

    const auto panel = addPanel("panel_tutorial_1");
    panel->setPosition(-0.4f * panel->width(), rockY + rock->height());
    addText("YOU DON'T HAVE TO \n TAP THE OBJECT ITSELF", panel->position(), 0.85f, 24, 70);

    const auto panel2 = addPanel("panel_tutorial_1");
    // Both panels use one image, so this leaves a gap of a quarter of its height between them.
    panel2->setPosition(0.4f * panel2->width(), panel->y + 1.25f * panel2->height());
    addText("TAP WHEREVER \n YOU'RE COMFORTABLE", panel2->position(), 0.85f, 24, 70);

    addPicture(rock, {0, rockY});
}

void TutorialPopup::addScoreCard(const brio::Atlas& atlas) {
    const auto rock = stillOf(atlas, "rock");
    const float rockY = -0.05f * H;
    const auto panel = addPanel("panel_tutorial_2");
    panel->y = rockY - 0.5f * rock->height();
    addText("THE LOWER THE OBJECT, \n THE HIGHER THE SCORE!", panel->position(), 1.85f);
    addPicture(rock, {0, rockY});
}

void TutorialPopup::addTrapCard(const brio::Atlas& atlas) {
    addPanel("panel_two_arrows");
    addText("DON'T TAP THE BABY \n OR THE BALD EAGLES!!!", {}, 0.2f);
    addPicture(stillOf(atlas, "baby"), {-0.25f * W, -0.3f * H});
    addPicture(stillOf(atlas, "eagle_dive"), {0.25f * W, -0.3f * H});
}

void TutorialPopup::addZoneCard(const brio::Atlas& atlas) {
    const auto panel = addPanel("panel_tutorial_2");
    constexpr float hudHeight = 206;
    // Keeps the panel's top edge at least hudHeight below the top. With H at 1000 and a panel 400
    // high, -140 would be too high, so -94 is taken and the edge lies at -294, which is 206 below
    // -500.
    panel->y = std::max(-0.35f * panel->height(), hudHeight + 0.5f * (panel->height() - H));
    addText("STOP OBJECTS ONCE \n THEY CROSS THE LINE!", {0, panel->y - 0.5f * panel->height()}, 0);

    // The constant is a share of H from the top, while the card counts from the middle: 0.75 would
    // give 0.25 * H.
    const Point crossing{0, (static_cast<float>(root.constants[SWEETSPOT_MIN]) - 0.5f) * H};
    addPicture(stillOf(atlas, "anvil"), crossing);
    const auto line = stillOf(atlas, "dotted_line");
    fitWidth(*line, W);
    addPicture(line, crossing);
}

void TutorialPopup::addCatchCard(std::string_view text, int wrap, const Ref<Image>& picture, float lift) {
    addPanel("panel_tutorial_3");
    addText(text, {}, 0.25f, wrap);
    addPicture(picture, {0, -lift * picture->height()});
}

Ref<Image> TutorialPopup::addPanel(std::string_view name) {
    return root.display.in(content_).newImage("img/" + std::string(name) + ".png");
}

void TutorialPopup::addText(std::string_view text, Point origin, float lift, int wrap, float fontSize) {
    const auto paragraph = root.display.in(content_).newParagraph(
        text, wrap, {.font = cartonSix, .fontSize = fontSize, .lineHeight = 1.2f, .align = Align::center});
    // The lift needs the height of the laid-out text, so wrap and fontSize shift it too: a text
    // 200 high with a lift of 0.8 stands 160 above the origin.
    paragraph->setPosition(origin.x, origin.y - lift * paragraph->height());
}

void TutorialPopup::addPicture(const Ref<Image>& picture, Point position) {
    picture->setPosition(position);
    content_->insert(picture);
}

void TutorialPopup::addTapHint() {
    tap_ = newSkeleton(root, "tap", {.defaultAnimation = "appear"});
    content_->insert(tap_);
    // Gives the hint a place at once, before the timer's first tick. animTap uses tap_, which is
    // set just above and stays null on the other steps.
    animTap();
    scope().every(1000ms, [this] { animTap(); });
}

void TutorialPopup::animTap() {
    // In the card's scaled coordinates: at a scale of 0.7, 0.4 * W lands 0.28 * W from the middle.
    const std::array<Point, 4> places{
        {{0.4f * W, 0.5f * H}, {-0.4f * W, 0.5f * H}, {0.45f * W, -0.35f * H}, {-0.45f * W, -0.35f * H}}};
    tap_->setPosition(root.random.pick(places));
    tap_->play("appear");
}

} // namespace game
