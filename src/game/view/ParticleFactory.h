#pragma once

#include "game/Root.h"

namespace game {

enum class ParticleKind { earth, coin, star };

/// A small image on its way along its parent's x axis. It swells as it swings out, and dwindles as it swings back.
struct FlyingParticle {
    Ref<Image> image;
    /// The image's scale at full size.
    float oScale = 1;
    int frames = 0;
    /// How far it flies, and how far it swings aside.
    Point distance;

    int frame = 0;
    /// Where the curves last put it, and its last step aside.
    Point eased;
    float swing = 0;
};

class ParticleFactory {
public:
    explicit ParticleFactory(Root& root) : root_(root) {}

    /// Fully transparent, at the start of its flight.
    FlyingParticle create(ParticleKind type, int frames, Point distance) const;

private:
    Root& root_;
};

} // namespace game
