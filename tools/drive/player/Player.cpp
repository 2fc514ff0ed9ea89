/*
 * Simulates a person at the play field, with one look, one decision and one act per step. think
 * turns a Sight into at most a planned moment in tapAt_; act touches when now_ gets there and
 * lifts the finger a step later. now_ is the player's own count of time and, like the other
 * fields, carries over from one play call to the next.
 */
#include "drive/player/Player.h"

#include "drive/Session.h"
#include "game/App.h"

#include <numbers>

namespace drive {

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Any player soon has a feeling for it.
constexpr double gravity = 30 * game::SCENE_GRAVITY;

constexpr Duration readingTime = 1000ms;

// Solves distance = speed * t + gravity * t * t / 2 for t. A distance already passed counts as 0.
Duration timeToFall(double distance, double speed) {
    return 1s * (std::sqrt(speed * speed + 2 * gravity * std::max(distance, 0.0)) - speed) / gravity;
}

} // namespace

Player::Outcome Player::play(Duration time, const std::function<bool()>& isDone) {
    game::Root& root = session_.app().root;
    Outcome outcome = Outcome::timeUp;
    Scope listening(root.runtime.scheduler);
    root.dispatcher.subscribe(listening, game::GAME.gameOver, [&] { outcome = Outcome::crushed; });

    for (const Duration end = now_ + time; now_ < end && outcome == Outcome::timeUp; now_ += frameTime) {
        think(eyes_.look());
        act();
        if (isDone && isDone())
            outcome = Outcome::done;
    }
    // A touch begun in the last step still needs its end, or the finger would stay down after the
    // return.
    if (fingerDown_)
        act();
    return outcome;
}

void Player::think(const Sight& sight) {
    // A drop is judged once, when it is new, and may then replace a tap already planned.
    if (sight.drop && !sight.bonusMode && sight.drop->object != judged_)
        return judgeDrop(sight);
    if (sight.drop && sight.bonusMode && tappedAt_) {
        // Time since the tap plus the fall still ahead, measured anew at each look: 350 ms gone
        // and 200 ms to fall make 550.
        dropTime_ = now_ - *tappedAt_ + timeToFall(sight.headY - sight.drop->y, sight.drop->speed);
        watchingUntil_ = now_ + skill_.reaction;
    }
    if (tapAt_ || now_ < watchingUntil_)
        return;
    if (sight.tutorialCard)
        plan(readingTime);
    else if (sight.bonusMode)
        watchWalkers(sight);
}

void Player::judgeDrop(const Sight& sight) {
    const Sight::Drop& drop = *sight.drop;
    judged_ = drop.object;
    const Duration impact = timeToFall(sight.headY - drop.y, drop.speed);
    // What was falling when the player took over is no surprise.
    const Duration earliest = now_ > frameTime ? reaction() : 0ms;
    // A reaction of 400 ms gives 1 when the impact is 800 ms away, and 2 when it is 400 ms away.
    const double haste = 2 * earliest / impact;
    if (!drop.isDebris && !happens(haste * skill_.wrongCall))
        return;

    Duration caution = skill_.caution;
    // Aims behind the zone line: if the drop crosses it 100 ms before the impact, a novice's
    // caution of 210 ms shrinks to 80.
    if (sight.zoneY)
        caution = std::min(caution, 0.8 * (impact - timeToFall(*sight.zoneY - drop.y, drop.speed)));
    plan(std::max(earliest, impact - caution + haste * error() * skill_.jitter));
}

void Player::watchWalkers(const Sight& sight) {
    constexpr double bullseye = 40;
    constexpr double safeDistance = 210;
    const Duration lead = skill_.reaction + dropTime_;
    bool rivalBelow = false;
    bool ownBelow = false;
    for (const Sight::Walker& walker : sight.walkers) {
        // Where the walker will be when a drop gets there: from -184 at speed 200, an average
        // player's first lead of 320 + 600 ms brings it to 0.
        const double miss = std::abs(walker.x + walker.speed * (lead / 1s));
        (walker.hasHalo ? ownBelow : rivalBelow) |= miss < (walker.hasHalo ? safeDistance : bullseye);
    }
    if (!rivalBelow)
        return;
    // The halo is in view for long enough to be overlooked only by two wrong calls in a row.
    if (ownBelow && !happens(skill_.wrongCall * skill_.wrongCall))
        watchingUntil_ = now_ + skill_.reaction;
    else // Two motions are harder to judge than one.
        plan(skill_.reaction + 3 * error() * skill_.jitter);
}

void Player::act() {
    const Rect& screen = session_.runtime().display.screen();
    const Point thumb{0.85f * screen.right, 0.85f * screen.bottom};
    if (std::exchange(fingerDown_, false))
        return session_.touch(Touch::Phase::ended, thumb);
    // A touch made now is answered in the next step, so this is the step nearest to the planned moment.
    if (!tapAt_ || now_ + frameTime / 2 < *tapAt_)
        return session_.step();
    tapAt_.reset();
    tappedAt_ = now_;
    watchingUntil_ = now_ + 600ms;
    fingerDown_ = true;
    session_.touch(Touch::Phase::began, thumb);
}

Duration Player::reaction() const {
    constexpr double spread = 0.16;
    const double lapse = happens(0.02) ? 1.8 : 1;
    // The exponential keeps the delay positive: an error of 1 turns 400 ms into about 469. A lapse
    // alone makes it 720.
    return lapse * std::exp(spread * error()) * skill_.reaction;
}

double Player::error() const {
    // The Box-Muller method makes a normal value of two even draws. Subtracting from 1 keeps a
    // draw of 0 out of the logarithm.
    const double radius = std::sqrt(-2 * std::log(1 - session_.random.real()));
    return radius * std::cos(2 * std::numbers::pi * session_.random.real());
}

bool Player::happens(double chance) const {
    return session_.random.real() < chance;
}

} // namespace drive
