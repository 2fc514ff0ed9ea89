/*
 * Composes a framed picture of the hero with what fell on them, from the arguments of a share.
 * Layers go in from back to front: location, shine, agents, hero, then baby or podium and debris,
 * and last the logo and frame. The frame is made first all the same, because its size sets the
 * coordinates, which count from the middle.
 */
#include "game/view/popups/crushPicture.h"

#include "game/view/popups/SharePopup.h"
#include "game/view/skeletons.h"
#include "game/view/vAvatar.h"

namespace game {

namespace {

// A higher count needs a "screenshot" animation of that number in the hero's skeleton.
constexpr int poseCount = 5;
constexpr const char* holdingBaby = "catch_baby_cry_loop";

} // namespace

Ref<DisplayObject> newCrushPicture(Root& root, const ShareArgs& args) {
    const auto frame = root.display.newImage("img/picture_frame.png");
    const Size size = frame->size;
    const auto picture = root.display.newContainer(size);
    const brio::DisplayHelpers layers = root.display.in(*picture);
    const float top = -0.5f * size.height;
    const float ground = 0.4f * size.height;

    const auto addFigure = [&](const std::string& skeleton, const std::string& sheet, std::string animation, float y) {
        auto figure = newSkeleton(root, skeleton,
                                  {.sheet = tidemark::spineSheet("spine/" + sheet),
                                   .defaultAnimation = std::move(animation),
                                   .loop = Loop::yes,
                                   .position = {0, y}});
        picture->insert(figure);
        return figure;
    };

    // -top is the bottom edge, and the anchor stands the location on it.
    layers.newImage("img/locations/" + args.bg + ".png", {0, -top}, {0.5, 1});
    if (args.doublePoints)
        addFigure("shine", "podium", "idle", top)->pause();
    if (args.agents)
        addFigure("secret_service", "secret_service", "idle", ground)->pause();

    const bool isBaby = args.imageID == "baby";
    const std::string pose = "screenshot" + std::to_string(root.random.between(1, poseCount));
    const auto hero = newHeroSkeleton(root, args.costume);
    // The hero and the baby loop the same-named animation, so that the two match.
    hero->play(isBaby ? holdingBaby : pose);
    hero->y = ground;
    picture->insert(hero);

    if (isBaby)
        addFigure("baby", "baby", holdingBaby, ground);
    if (args.doublePoints)
        addFigure("podium", "podium", "idle", top)->pause();
    if (!isBaby) {
        // Rests on the hero's head: with a frame 400 high, ground is 160, and a hero 200 high puts
        // the debris's lower edge at -40.
        const auto debris = layers.newImage("img/" + args.imageID + ".png", {0, ground - hero->height()}, {0.5, 1});
        debris->setScale(args.imageID == "eagle_naked" ? 0.5f : 1);
    }

    layers.newImage("img/logo_small.png", {0.45f * size.width, 0.45f * size.height}, {1, 1});
    // Last, so that its border covers the edges of the scene.
    picture->insert(frame);
    return picture;
}

} // namespace game
