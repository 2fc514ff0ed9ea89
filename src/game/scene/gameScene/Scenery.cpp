/*
 * Leads the visit through the locations of its state's region, with the next one drawn ahead.
 * `changeLocation` takes the location prepared last time, starts its music, slides its background
 * in and prepares another. It has to run before `currentLocation`, `playMusic` or
 * `shakeBackground`, which dereference what it sets.
 */
#include "game/scene/gameScene/Scenery.h"

#include "brio/transition.h"
#include "engine/Runtime.h"
#include "game/events.h"
#include "game/scene/gameScene/layers.h"

namespace game {

namespace {

constexpr int shakeFrames = 25;
/// Enough that no edge of the background shows while it shakes.
constexpr float shakeZoom = 1.05f;

std::vector<const Location*> locationsOf(const Campaign& campaign, const std::string& stateKey) {
    std::vector<const Location*> locations;
    for (const Location& location : campaign.regions.at(campaign.us_states.at(stateKey).region))
        locations.push_back(&location);
    return locations;
}

std::string backgroundOf(const Location& location) {
    return "img/locations/" + location.bg + ".png";
}

} // namespace

Scenery::Scenery(Visit& visit) : visit_(visit), locationBag_(locationsOf(visit.root.campaign(), visit.stateKey)) {}

void Scenery::changeLocation() {
    Root& root = visit_.root;
    const float W = root.screenWidth;
    // The first call has nothing prepared and draws straight from the bag.
    currentLocation_ = nextLocation_ ? nextLocation_ : locationBag_.draw(root.random, {});
    playMusic();

    const auto oldBkg =
        std::exchange(scenaryBkg_, root.display.newImage(backgroundOf(currentLocation()), root.center()));
    stretch(*scenaryBkg_, root.screenSize());
    scenaryBkg_->z = layer::background;
    visit_.sceneGroup.insert(scenaryBkg_);
    if (oldBkg) {
        // The shake moves whatever `scenaryBkg_` holds, so left running it would pull the new
        // background off its slide.
        shake_.cancel();
        root.dispatcher.send(GAME.transition);
        visit_.scope.to(*oldBkg, {.time = 650ms, .x = -0.5f * W}, brio::transition::removeOnComplete(*oldBkg));
        visit_.scope.from(*scenaryBkg_, {.time = 550ms, .x = root.centerX + W});
    }

    nextLocation_ = locationBag_.draw(root.random, currentLocation_);
    nextBackground_ = root.runtime.assets.texture(backgroundOf(*nextLocation_));
}

void Scenery::playMusic() const {
    visit_.root.audio.crossfadeBackground("music/" + currentLocation().music + ".mp3");
}

void Scenery::shakeBackground() {
    Root& root = visit_.root;
    // A new shake replaces a running one and starts again with the full count.
    shake_.cancel();
    stretch(*scenaryBkg_, {shakeZoom * root.screenWidth, shakeZoom * root.screenHeight});
    const auto shake = [this, &root, framesLeft = shakeFrames]() mutable {
        // The count is tested before it drops: 25 frames jolt, and the 26th call restores size and
        // place.
        if (framesLeft-- == 0)
            return endShake();
        // A draw of 1 gives -14.375 and one of 25 gives 15.625, on each axis separately.
        const auto jolt = [&] { return (root.random.between(1, 25) - 12.5) * 1.25; };
        scenaryBkg_->setPosition(root.center() + Point{jolt(), jolt()});
    };
    shake_ = root.loop.start(visit_.scope, shake, "levelShake");
}

void Scenery::endShake() {
    shake_.cancel();
    stretch(*scenaryBkg_, visit_.root.screenSize());
    scenaryBkg_->setPosition(visit_.root.center());
}

} // namespace game
