/*
 * Keeps a list of particles and, at each tick, moves them, drops those that have lived out their
 * time and adds the new ones that are due. `start` sets going the ticker that calls `advance`. It
 * runs on after `stop` until the last particle is gone, whereas `pause` cancels it at once. Each
 * particle records where the emitter stood at its birth, and `draw` brings that place back into
 * the emitter's own space, so a moving emitter leaves its particles behind.
 */
#include "engine/display/Emitter.h"

#include "engine/display/Assets.h"
#include "engine/display/Display.h"
#include "engine/display/Painter.h"

#include <utility>

namespace engine {

namespace {

constexpr int mostParticles = 10'000;

Point direction(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

Color mix(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

} // namespace

Emitter::Emitter(Display& display, const EmitterParams& params)
    : Emitter(display, params, display.assets().image(params.textureFileName)) {}

// The random source starts from the display's object count, so emitters made at the same count
// draw the same sequence.
Emitter::Emitter(Display& display, const EmitterParams& params, Frame picture)
    : DisplayObject(display), params_(params), picture_(std::move(picture)),
      random_(static_cast<std::uint64_t>(display.objectCount())) {
    // The reserve below needs a count that isn't negative, and `emitDue` keeps `particles_` within
    // this same limit.
    params_.maxParticles = std::clamp(params_.maxParticles, 0, mostParticles);
    particles_.reserve(static_cast<std::size_t>(params_.maxParticles));
    blendMode = params_.blendMode;
    start();
}

void Emitter::start() {
    // Only an emitter paused while still emitting keeps its counts. One that is running, stopped
    // or finished begins again from zero.
    if (!paused_ || !emitting_)
        elapsed_ = emitted_ = 0;
    emitting_ = true;
    paused_ = false;
    if (!ticker_.isActive())
        ticker_ = scope().every(frameTime, [this] { advance(); });
}

void Emitter::stop() {
    emitting_ = false;
    if (particles_.empty())
        ticker_.cancel();
}

void Emitter::pause() {
    paused_ = true;
    ticker_.cancel();
}

void Emitter::advance() {
    for (Particle& particle : particles_)
        move(particle, secondsPerStep);
    // Erased before `emitDue` counts the room, so that the dead make way for this step's births.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifespan); });
    if (emitting_)
        emitDue();
    // Emission may have ended just now or long ago. Calling `stop` at each step is what cancels
    // the ticker once the last particle has died.
    if (!emitting_)
        stop();
}

void Emitter::emitDue() {
    const bool endless = params_.duration < 0;
    // An endless stream spreads `maxParticles` over one mean lifespan, so births keep pace with
    // deaths. The lower bound avoids division by zero and lets a duration of 0 release everything
    // in the first step.
    const double period = std::max(endless ? params_.particleLifespan.value : params_.duration, secondsPerStep);
    elapsed_ += secondsPerStep;
    emitting_ = endless || elapsed_ < period;
    // This is the running total, and only its growth since the last step is due, so rounding never
    // adds up. With 100 particles over 2 seconds, 25 have fallen due after 0.5 seconds.
    const double total = std::ceil(params_.maxParticles * (emitting_ ? elapsed_ / period : 1));
    int due = static_cast<int>(total - std::exchange(emitted_, total));

    // A burst takes the place of what is left of the last one; a steady stream waits for room.
    const int room = params_.maxParticles - particleCount();
    if (endless)
        due = std::min(due, room);
    else if (due > room)
        particles_.erase(particles_.begin(), particles_.begin() + (due - room));
    // Moving by 0 seconds puts a radial particle on its first radius before it is drawn; a gravity
    // particle stays as it was made.
    for (int i = 0; i < due; ++i)
        move(particles_.emplace_back(newParticle()), 0);
}

Emitter::Particle Emitter::newParticle() {
    const float angle = pick(params_.angle);
    const Point scatter{pick({0, params_.sourcePositionVariance.x}), pick({0, params_.sourcePositionVariance.y})};
    return {.source = position(),
            .offset = scatter,
            .velocity = direction(angle) * pick(params_.speed),
            .radialAcceleration = pick(params_.radialAcceleration),
            .tangentialAcceleration = pick(params_.tangentialAcceleration),
            .angle = angle,
            .turnRate = pick(params_.rotatePerSecond),
            .firstRadius = pick(params_.maxRadius),
            .lastRadius = pick(params_.minRadius),
            .age = 0,
            .lifespan = std::max(pick(params_.particleLifespan), secondsPerStep),
            .first = {pickColor(params_.startColor), pick(params_.startParticleSize), pick(params_.rotationStart)},
            .last = {pickColor(params_.finishColor), pick(params_.finishParticleSize), pick(params_.rotationEnd)}};
}

// Radial particles are placed afresh from their age, so no error builds up. Gravity particles are
// stepped: the new velocity is found first and then used for the offset.
void Emitter::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (params_.emitterType == EmitterParams::Kind::radial) {
        particle.offset = direction(particle.angle + particle.turnRate * particle.age) *
                          std::lerp(particle.firstRadius, particle.lastRadius, particle.age / particle.lifespan);
        return;
    }
    const float distance = particle.offset.length();
    // A particle right at its source has no outward direction, so only gravity pulls on it.
    const Point outwards = distance > 0 ? particle.offset * (1 / distance) : Point();
    const Point acceleration = params_.gravity + outwards * particle.radialAcceleration +
                               Point(-outwards.y, outwards.x) * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.offset = particle.offset + particle.velocity * seconds;
}

float Emitter::pick(Varied<float> range) {
    return range.value + range.variance * static_cast<float>(random_.real(-1, 1));
}

Color Emitter::pickColor(const Varied<Color>& range) {
    const auto part = [&](float Color::*which) {
        // The variance can carry a channel out of range: 0.9 with a variance of 0.3 may reach 1.2,
        // which becomes 1.
        return std::clamp(pick({range.value.*which, range.variance.*which}), 0.f, 1.f);
    };
    return {part(&Color::r), part(&Color::g), part(&Color::b), part(&Color::a)};
}

void Emitter::draw(Painter& painter, const Brush& brush) {
    const Transform fromParent = transform().inverse();
    for (const Particle& particle : particles_) {
        const auto& [first, last] = std::tie(particle.first, particle.last);
        const float share = particle.age / particle.lifespan;
        const float size = std::max(std::lerp(first.size, last.size, share), 0.f);
        Brush own = brush.tinted(fillColor * mix(first.color, last.color, share));
        // Both sides of the picture are scaled to `size`: for a size of 20, a 40 by 10 picture is
        // scaled by 0.5 and 2.
        own.transform = brush.transform * Transform::placed(fromParent.apply(particle.source) + particle.offset,
                                                            std::lerp(first.rotation, last.rotation, share),
                                                            {size / picture_.size.width, size / picture_.size.height});
        painter.frame(own, picture_);
    }
}

void Emitter::onRemove() {
    particles_.clear();
    picture_.texture.reset();
}

} // namespace engine
