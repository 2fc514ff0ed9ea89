/*
 * Turns the group until its x axis points at the target, then sends particles along that axis from
 * the group's origin. `play` aims and starts the loop; each call of `loop` creates at most one
 * particle until `totalParticles` is reached, and moves or removes those in flight. A particle
 * takes its distance from the last aiming, so `rotateTowardTarget` has to come before the first
 * one is created.
 */
#include "game/view/ParticleAnimation.h"

#include "brio/bus/namespaces.h"
#include "brio/math.h"

#include <utility>

namespace game {

namespace {

constexpr int flightFrames = engine::framesPerSecond / 2;
constexpr int widestSwing = 50;

} // namespace

ParticleAnimation::ParticleAnimation(Root& root, const ParticleAnimationArgs& args)
    : View(root), args(args), target(args.target.value_or(Point(root.screenRight - 100, root.screenTop + 80))),
      particleFactory_(root) {
    setPosition(args.position);
    z = args.z;
    here().newRect({}, {1, 1})->isVisible = false;
}

void ParticleAnimation::play() {
    rotateTowardTarget();
    // Playing again while the loop is active only aims anew, and does not start a second loop.
    if (!looping_.isActive())
        looping_ = root.loop.start(scope(), *this, "score");
}

void ParticleAnimation::rotateTowardTarget() {
    const Point origin = localToContent({});
    dist_ = brio::distance(origin, target);
    rotation = static_cast<float>(brio::angle(origin, target));
}

void ParticleAnimation::loop() {
    if (shouldCreateNewParticle())
        createNewParticle(ParticleKind::earth);
    // Goes backwards because a removal shifts the later particles down by one, and those have had
    // their turn already.
    for (std::size_t i = particles_.size(); i-- > 0;) {
        if (particleHasArrived(particles_[i]))
            removeParticleAtNumber(i);
        else
            animateParticle(particles_[i]);
    }
}

void ParticleAnimation::createNewParticle(ParticleKind kind) {
    const Point distance(dist_, root.random.between(-widestSwing, widestSwing));
    insert(particles_.emplace_back(particleFactory_.create(kind, flightFrames, distance)).image);
    ++numCreated_;
}

void ParticleAnimation::animateParticle(FlyingParticle& particle) {
    const float share = static_cast<float>(++particle.frame) / static_cast<float>(particle.frames);
    // In the second quarter it keeps its size, and drifts on as it last did.
    if (share < 0.25f || share >= 0.5f) {
        // `late` runs from 0 at half way to 1 at the end, so `swell` falls from 1 to 0: at a share
        // of 0.75 they are 0.5 and 0.75. The added 0.01 keeps the scale above zero at the end.
        const float late = 2 * share - 1;
        const float swell = share < 0.25f ? easing::outQuad(4 * share) : 1 - late * late;
        particle.image->alpha = 0.01f + swell;
        particle.image->setScale(particle.oScale * (0.01f + swell));
        const float aside = particle.distance.y * swell;
        particle.swing = aside - std::exchange(particle.eased.y, aside);
    }
    // `translate` moves by a step, so `eased` remembers the last place on the curve: going from 40
    // to 55 moves the image by 15.
    const float ahead = particle.distance.x * easing::outQuad(share);
    particle.image->translate(ahead - std::exchange(particle.eased.x, ahead), particle.swing);
}

void ParticleAnimation::removeParticleAtNumber(std::size_t index) {
    particles_[index].image->remove();
    particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ParticleAnimation::cleanUpAnimation() {
    isVisible = false;
    // On the stage it no longer goes when its former group is removed, and waits there for the
    // kill message.
    display().stage().insert(*this);
    looping_.cancel();
    root.dispatcher.subscribe(scope(), brio::LOOP.kill, [this] { remove(); });
}

} // namespace game
