/*
 * Follows a debris from its fall to a hit, a landing or a crush. A tap flings it up and is judged
 * after the hit stop, by the height of its spot. `clearAway` and a plain hit leave in `ending`
 * what the spawner is to hear, and `disabled_` keeps a debris that was knocked or is vanishing
 * from harming the hero.
 */
#include "game/scene/gameScene/Debris.h"

#include "tidemark/collisions.h"

namespace game {

namespace {

constexpr NextDebris stopped{.isDebris = true, .showScore = true};
/// Pulls a plain hit back before it has flown far.
constexpr float escapeGravityScale = ESCAPE_GRAVITY / SCENE_GRAVITY;

} // namespace

Debris::Debris(Root& root, const DebrisRecord& record, const brio::Atlas& sheet, const DropSounds& sounds,
               bool bonusMode)
    : FallingObject(root, Type::debris), variant_(root.random.pick(record.image)),
      crushSound_(sounds.CrushSFX.at(variant_.file)), bonusMode_(bonusMode),
      spotMinY_(H * root.constants[SWEETSPOT_MIN]), spotMaxY_(H * root.constants[SWEETSPOT_MAX]) {
    name = "debris";
    addStill(sheet, variant_.file, variant_.scale);
    // The image is solid from its top down to the spot. With a height of 200 and a `spot` of 0.75,
    // 150 is solid, the spot lies 50 below the centre, and the box has a half height of 75 around
    // -25, from -100 to 50.
    const float solidHeight = height() * variant_.spot;
    spotOffset_ = solidHeight - height() / 2;

    const double speed =
        std::max<double>(root.random.between(record.speed_min, record.speed_max), root.constants[OBJECT_MIN_SPEED]);
    const engine::BoxShape box{width() / 2, solidHeight / 2, {0, spotOffset_ - solidHeight / 2}};
    fall(record, {.filter = tidemark::collisions::debris, .shape = box}, atMissionPace(speed));

    on(GAME.removeDebris, [this] { clearAway(stopped, 100ms); });
    // `{}` is an empty optional, not a default `NextDebris`: the spawner gets no news from a
    // debris cleared this way.
    on(GAME.levelContinue, [this] { clearAway({}, 100ms); });
    on(GAME.bonusMode, [this] { clearAway({}, 150ms); });
}

void Debris::onHitterActive(bool active) {
    FallingObject::onHitterActive(active);
    body().setLinearVelocity({});
    hitterCollision();
}

void Debris::tapped() {
    if (std::exchange(disabled_, true))
        return;
    flingUp(HITTER_SPEED, HITTER_ANGLE);
    hitStop([this] { judgeHit(); });
}

void Debris::judgeHit() {
    // Both bounds are exclusive: with 500 and 700, a spot at 500 is a plain hit.
    const bool sweet = spotMinY_ < spotY() && spotY() < spotMaxY_;
    root.audio.sfx(sweet ? SFX.sweetSpot : SFX.lowPayout);
    root.dispatcher.send(GAME.hitDebris, {.multi = sweet, .at = position()});
    if (sweet)
        return clearAway(stopped, 100ms);

    ending = stopped;
    body().setGravityScale(escapeGravityScale);
    scope().to(*this, {.time = ESCAPE_SCALE_TIME, .delay = ESCAPE_DELAY, .scale = 0.01f, .alpha = 0.9f}, [this] {
        root.dispatcher.send(GAME.disappear, position());
        destroy();
    });
}

void Debris::reached(const Element& other) {
    if (other.type == Type::ground && !hitGround_) {
        land();
    } else if (other.type == Type::avatar && !disabled_) {
        disabled_ = true;
        root.dispatcher.send(GAME.crush);
        root.audio.sfx(crushSound_);
    } else if (other.type == Type::candidate && !ending && !hitGround_) {
        root.dispatcher.send(GAME.bonusCrush, {other.name});
        root.audio.sfx(crushSound_);
        clearAway({}, 300ms, 500ms);
    }
}

void Debris::land() {
    // Landing alone doesn't disable it, so in a mission it can still crush the hero after the
    // bounce.
    hitGround_ = true;
    flingUp(BOUNCE_SPEED, HITTER_ANGLE);
    root.dispatcher.send(GAME.dust, {x, y + contentHeight() / 2});
    if (!bonusMode_)
        return;
    root.audio.sfx(crushSound_);
    clearAway({}, 300ms, 500ms);
    root.dispatcher.send(GAME.removeCurrent);
}

void Debris::clearAway(std::optional<NextDebris> news, Duration time, Duration delay) {
    disabled_ = true;
    ending = news;
    vanish(time, delay);
}

} // namespace game
