/*
 * Walks a candidate to and fro between the borders until it is crushed or the round ends. Touching
 * a border turns it inwards, `GAME.bonusCrush` with its name crushes it, and `GAME.bonusFinish`
 * makes a survivor cheer. Both endings stop the walk, and their fade destroys the object.
 */
#include "game/scene/gameScene/Candidate.h"

#include "game/scene/gameScene/Avatar.h"
#include "game/view/skeletons.h"
#include "game/view/vAvatar.h"
#include "tidemark/collisions.h"

namespace game {

Candidate::Candidate(Root& root, int index, const std::string& skin, Sex sex, bool own, const BonusSettings& settings)
    : Element(root, Type::candidate), ctrl(own), sex_(sex), settings_(settings),
      spine_(newHeroSkeleton(root, skin, "walking")) {
    // The skin serves as identity: hits are matched by it here, and `BonusMode::onCrushed`
    // compares it with the hero's.
    name = skin;
    if (own)
        addHalo();
    insert(spine_);
    holdWhilePaused(root, *spine_);
    setScale(AVATAR_SCALE);
    createCollision();
    // Needs the body that `createCollision` adds.
    walk(index % 2 == 0 ? -1 : 1);

    // One that cheers at the end can still be crushed by the object that is falling.
    on(GAME.bonusCrush, [this](const BonusCrush& hit) {
        // The name is compared first, so `crushed_` is set only by a hit on this candidate, and a
        // second hit does nothing.
        if (hit.avatarName == name && !std::exchange(crushed_, true))
            crush();
    });
    on(GAME.bonusFinish, [this] {
        if (!crushed_)
            cheer();
    });
}

void Candidate::addHalo() {
    Image& halo = *here().newImage("img/halo.png", {}, {0.5, 0.92});
    halo.name = "halo";
    on(GAME.bonusFinish, [this, &halo] { scope().to(halo, {.time = 400ms, .delay = 400ms, .alpha = 0}); });
}

void Candidate::createCollision() {
    // Without the halo, which must not make the player's own candidate the easiest to hit.
    const float w = spine_->width() * AVATAR_SCALE;
    const float h = spine_->height() * AVATAR_SCALE;
    // If h were 200, AVATAR_MIN 0.2 and AVATAR_MAX 1, the half-height would be 24 and the centre
    // -136, so the box would cover just -112 to -160.
    const engine::BoxShape head{0.2f * w, 0.15f * h * (AVATAR_MAX - AVATAR_MIN), {0, 0.85f * h * (AVATAR_MIN - 1)}};
    addBody(engine::BodyType::dynamic, {.isSensor = true, .filter = tidemark::collisions::avatar, .shape = head});
    body().setGravityScale(0);
}

void Candidate::walk(float towards) {
    xScale = towards * AVATAR_SCALE;
    const int speed = root.random.between(settings_.min_speed, settings_.max_speed);
    body().setLinearVelocity({towards * static_cast<float>(speed), 0});
}

void Candidate::stop() {
    body().setLinearVelocity({});
    // Keeps `beginContact` from setting it walking again.
    walking_ = false;
}

void Candidate::beginContact(const Element& other) {
    // Inwards, also for one that starts out touching the wall.
    if (other.type == Type::border && walking_)
        walk(other.x < root.centerX ? 1 : -1);
}

void Candidate::crush() {
    stop();
    // The cheer's fade would cut the crush short.
    fade_.cancel();
    scope().after(10ms, [this] { root.dispatcher.send(GAME.crushCandidate, {name, {x, y - contentHeight() / 2}}); });
    scope().to(*this, {.time = 100ms, .alpha = 0.8f}, [this] {
        spine_->play("crushed2");
        playCrushVoice(root, sex_);
        fadeAway(3000ms);
    });
}

void Candidate::cheer() {
    stop();
    spine_->play("cheer1");
    if (!hasLeftScreenBounds())
        spine_->add("disappear");
    fadeAway(2000ms);
}

void Candidate::fadeAway(Duration delay) {
    // Kept so that `crush` can cancel it. After a cheer the candidate is gone at 2250ms, before
    // `finishBonusMode` runs at 2500ms.
    fade_ = scope().to(*this, {.time = 250ms, .delay = delay, .alpha = 0}, [this] { destroy(); });
}

} // namespace game
