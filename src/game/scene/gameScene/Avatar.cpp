/*
 * Shows the hero and turns the game's events into its animations, sounds and power-ups. The
 * constructor subscribes the handlers, and two flags steer them: `protection_` lets the hero
 * survive a crush, and `bonus_` keeps the podium from rising twice. A crush without a shield, or
 * by a trap, sends `GAME.gameOver` first and plays the end afterwards. The agents, podium and
 * shine are objects beside the hero, not inside it, so they are scaled, placed and removed
 * separately.
 */
#include "game/scene/gameScene/Avatar.h"

#include "game/view/skeletons.h"
#include "game/view/vAvatar.h"
#include "tidemark/collisions.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int cheers = 3;
constexpr int crushes = 9;

/// Plays its entrance, and then idles.
void bringOn(tidemark::spineWrapper& skeleton, std::string_view entrance) {
    skeleton.play(entrance);
    skeleton.add("idle", Loop::yes);
    skeleton.alpha = 1;
}

} // namespace

Avatar::Avatar(Root& root, const std::string& skin, Sex sex)
    : Element(root, Type::avatar), agents(newHiddenSkeleton(root, "secret_service", {.defaultAnimation = "end"})),
      podium(newHiddenSkeleton(root, "podium", {.defaultAnimation = "disappear"})),
      shine(newHiddenSkeleton(root, "shine",
                              {.sheet = tidemark::spineSheet("spine/podium"), .defaultAnimation = "disappear"})),
      sex_(sex), spine_(newHeroSkeleton(root, skin)),
      props_(newHiddenSkeleton(root, "hero/props", {.mixTime = 0, .defaultAnimation = "idle", .loop = Loop::yes})) {
    name = "hero";
    agents->name = "agents";
    podium->name = "podium";
    insert(spine_, props_);
    setScale(AVATAR_SCALE);
    for (const auto& companion : {agents, podium, shine})
        companion->setScale(AVATAR_SCALE);
    holdWhilePaused(root, *spine_);
    holdWhilePaused(root, *agents);

    // The box is given in scaled units, as half-sizes and an offset from the feet, where up is
    // negative. If h were 200, AVATAR_MIN 0.2 and AVATAR_MAX 1, the half-height would be 80 and
    // the centre -80, so the box would reach from 0 to -160.
    const float w = spine_->width() * AVATAR_SCALE;
    const float h = spine_->height() * AVATAR_SCALE;
    const engine::BoxShape box{w / 2, h * (AVATAR_MAX - AVATAR_MIN) / 2, {0, h * (AVATAR_MIN - 1) / 2}};
    addBody(engine::BodyType::staticBody, {.isSensor = true, .filter = tidemark::collisions::avatar, .shape = box});

    on(GAME.crush, [this](const Crush& crush) { onCrush(crush); });
    on(GAME.hitDebris, [this, &root] { act(fmt::format("cheer{}", root.random.between(1, cheers))); });
    on(GAME.collect, [this] { actCatch("catch_pie"); });
    on(GAME.transition, [this] { act("transition"); });
    on(GAME.powerup, [this](const PowerOn& power) {
        if (power.type == Power::bubble)
            raiseShield(power.noCatch);
        else
            raisePodium();
    });
    // The bubble isn't handled here, since the shield goes down through `removeAgents`.
    on(GAME.poweroff, [this](const PowerOff& power) {
        if (power.type == Power::doublePoints)
            lowerPodium();
    });
    on(AVATAR.babyGood, [this] { act("catch_baby_good"); });
    // Not through `act`, which would return to idle: the crying loops on until the baby's crush
    // arrives, and `die` leaves it running.
    on(AVATAR.babyCry, [this] {
        spine_->play("catch_baby_cry");
        spine_->add("catch_baby_cry_loop", Loop::yes);
    });
}

void Avatar::destroy() {
    brio::DisplayHelpers::remove({agents, podium, shine});
    remove();
}

void Avatar::act(std::string_view animation) {
    bringOn(*spine_, animation);
}

void Avatar::actCatch(std::string_view animation) {
    act(animation);
    props_->play(animation);
    props_->alpha = 1;
}

void Avatar::onCrush(const Crush& crush) {
    // The shield stops one crush and is used up by it, but a trap goes through.
    if (protection_ && !crush.isTrap) {
        root.audio.sfx(SFX.bubblePop);
        removeAgents();
        root.dispatcher.send(GAME.removeDebris);
        return;
    }
    root.dispatcher.send(GAME.gameOver);
    scope().to(*this, {.time = 100ms, .alpha = 0.8f}, [this, crush] {
        die(crush);
        scope().to(*this, {.time = 100ms, .alpha = 1});
    });
}

void Avatar::die(const Crush& crush) {
    // With the baby in its arms, the hero just cries on.
    if (crush.isBaby)
        return;
    if (root.random.between(0, 1) == 1)
        xScale = -AVATAR_SCALE;
    if (crush.isTrap) {
        spine_->play("shame");
    } else {
        spine_->play(fmt::format("crushed{}", root.random.between(1, crushes)));
        playCrushVoice(root, sex_);
    }
}

void Avatar::raiseShield(bool noCatch) {
    // Sets the flag and tells what it was, so a second bubble neither replays the entrance nor
    // adds protection.
    if (std::exchange(protection_, true))
        return;
    root.audio.sfx(SFX.agentsAppear);
    if (!noCatch)
        actCatch("catch_powerup_shield");
    bringOn(*agents, "start");
}

void Avatar::removeAgents() {
    protection_ = false;
    agents->play("end");
}

void Avatar::raisePodium() {
    if (std::exchange(bonus_, true))
        return;
    // The timer of a podium that went down less than 500ms ago would otherwise hide the new shine.
    shineTimer_.cancel();
    root.audio.sfx(SFX.podiumAppear);
    actCatch("catch_powerup_2x");
    bringOn(*podium, "appear");
    bringOn(*shine, "appear");
    root.audio.sfx(SFX.crowdCheers);
}

void Avatar::lowerPodium() {
    bonus_ = false;
    root.audio.sfx(SFX.podiumAppear);
    podium->play("disappear");
    shine->play("disappear");
    shineTimer_ = scope().after(500ms, [this] { shine->alpha = 0; });
}

void playCrushVoice(Root& root, Sex sex) {
    static constexpr std::array female{SFX.crushFemale1, SFX.crushFemale2, SFX.crushFemale3, SFX.crushFemale4,
                                       SFX.crushFemale5};
    static constexpr std::array male{SFX.crushMale1, SFX.crushMale2, SFX.crushMale3, SFX.crushMale4};
    // The arrays differ in length and so in type, which is why the pick is made inside each
    // branch.
    root.audio.sfx(sex == Sex::female ? root.random.pick(female) : root.random.pick(male));
}

} // namespace game
