#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

namespace engine {

/// Each particle gets its own value, up to `variance` either side of `value`.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

/// Content units, seconds, and degrees clockwise from the right.
struct EmitterParams {
    enum class Kind { gravity, radial };

    std::string textureFileName;
    Kind emitterType = Kind::gravity;
    BlendMode blendMode = BlendMode::normal;
    int maxParticles = 0;
    /// All of `maxParticles` come within this time. Below 0 they come without end, as fast as they die.
    float duration = -1;
    Varied<float> particleLifespan{1};
    Varied<float> angle;

    // Particles of the gravity kind are thrown.
    Point sourcePositionVariance;
    Varied<float> speed;
    Point gravity;
    /// Away from where the emitter was, and clockwise around it.
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;

    // Particles of the radial kind circle, from one radius to the other.
    Varied<float> maxRadius;
    Varied<float> minRadius;
    Varied<float> rotatePerSecond;

    // How a particle looks at its birth and at its death.
    Varied<Color> startColor{{}, {0, 0, 0, 0}};
    Varied<Color> finishColor{{}, {0, 0, 0, 0}};
    Varied<float> startParticleSize;
    Varied<float> finishParticleSize;
    Varied<float> rotationStart;
    Varied<float> rotationEnd;
};

} // namespace engine
