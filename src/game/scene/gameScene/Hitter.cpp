/*
 * Turns a touch on the field into one of three actions: it dismisses the tutorial card, drops in
 * the bonus mode, or triggers the hitter. A trigger sends `GAME.hitterActive` as true, and as
 * false when the flash has faded in. `status.hitter` comes back after the fade-out, so the two
 * tweens are also the hitter's clock.
 */
#include "game/scene/gameScene/Hitter.h"

#include "game/scene/gameScene/BonusMode.h"
#include "game/scene/gameScene/Pause.h"
#include "game/scene/gameScene/TutorialCard.h"
#include "game/scene/gameScene/bounds.h"
#include "game/scene/gameScene/layers.h"
#include "tidemark/touchScreen.h"

namespace game {

Hitter::Hitter(Visit& visit)
    : hitterFlash(visit.root.display.newRect(visit.root.center(), visit.root.screenSize())), visit_(visit) {
    hitterFlash->alpha = 0;
    hitterFlash->z = layer::flash;
    const auto sensor = visit.root.make<HitterSensor>();
    sensor->z = layer::hitter;
    visit.sceneGroup.insert(hitterFlash, sensor);

    const auto touchSurface = visit.root.make<tidemark::touchScreen>();
    touchSurface->onTouch = visit.scope.guard([this](const Touch& touch) { onPlayTouch(touch); });
    visit.scene.removeWithScene(touchSurface);
}

void Hitter::onPlayTouch(const Touch& touch) {
    if (touch.isOver() || visit_.pause->gamePaused() || !visit_.status.isMissionRunning())
        return;
    // An open card takes the touch for itself, so dismissing it doesn't trigger the hitter too.
    if (visit_.tutorial->isOpen())
        visit_.tutorial->dismiss();
    else if (visit_.bonusState == BonusState::playing)
        visit_.bonusMode->drop();
    else
        triggerHitter();
}

void Hitter::triggerHitter() {
    // Tested and taken in one step. A touch during either fade is dropped, not kept for later.
    if (!std::exchange(visit_.status.hitter, false))
        return;
    visit_.root.dispatcher.send(GAME.hitterActive, {.active = true});
    hitterFlash->fillColor = "fff"_rgb;
    visit_.scope.to(*hitterFlash, {.time = HITTER_ACTIVE, .alpha = HITTER_ALPHA}, [this] { releaseHitter(); });
}

void Hitter::releaseHitter() {
    visit_.root.dispatcher.send(GAME.hitterActive, {.active = false});
    visit_.scope.to(*hitterFlash, {.time = HITTER_TIMER, .alpha = 0}, [this] { visit_.status.hitter = true; });
}

} // namespace game
