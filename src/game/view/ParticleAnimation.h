#pragma once

#include "game/view/ParticleFactory.h"
#include "game/view/View.h"

namespace game {

struct ParticleAnimationArgs {
    Point position;
    float z = 1;
    /// In content units. Without one, the top right of the screen.
    std::optional<Point> target;
    int totalParticles = 0;
};

/// A burst of small images that fly to a target one after another, each in half a second.
class ParticleAnimation : public View {
public:
    ParticleAnimation(Root& root, const ParticleAnimationArgs& args);

    const ParticleAnimationArgs args;
    const Point target;

    void play();
    void rotateTowardTarget();
    void loop();
    /// Hides it at once. It is removed when the loop next kills a group.
    void cleanUpAnimation();
    void destroy() { cleanUpAnimation(); }

    /// In flight, oldest first.
    const std::vector<FlyingParticle>& particles() const { return particles_; }

protected:
    virtual void createNewParticle(ParticleKind kind);

private:
    bool shouldCreateNewParticle() const { return numCreated_ < args.totalParticles; }
    static bool particleHasArrived(const FlyingParticle& particle) { return particle.frame >= particle.frames; }
    static void animateParticle(FlyingParticle& particle);
    void removeParticleAtNumber(std::size_t index);

    ParticleFactory particleFactory_;
    std::vector<FlyingParticle> particles_;
    int numCreated_ = 0;
    int dist_ = 0;
    Handle looping_;
};

class StarParticleAnimation : public ParticleAnimation {
public:
    using ParticleAnimation::ParticleAnimation;

protected:
    void createNewParticle(ParticleKind) override { ParticleAnimation::createNewParticle(ParticleKind::star); }
};

} // namespace game
