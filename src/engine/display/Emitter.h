#pragma once

#include "engine/Random.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/EmitterParams.h"
#include "engine/display/Frame.h"

namespace engine {

/// A source of particles, which starts at once. Particles stay behind when it moves. It has no bounds, and its
/// chance is its own, so that it changes nothing else in a game.
class Emitter : public DisplayObject {
public:
    Emitter(Display& display, const EmitterParams& params);
    /// With a picture in place of the file that the parameters name.
    Emitter(Display& display, const EmitterParams& params, Frame picture);

    /// Begins the duration anew, or goes on after a `pause`.
    void start();
    /// Makes no more particles; those in the air live on.
    void stop();
    /// Holds everything where it is.
    void pause();
    int particleCount() const { return static_cast<int>(particles_.size()); }

    std::optional<Rect> localBounds() const override { return std::nullopt; }

protected:
    void draw(Painter& painter, const Brush& brush) override;
    void onRemove() override;

private:
    struct Look {
        Color color;
        float size;
        float rotation;
    };

    struct Particle {
        /// Where the emitter was, in its parent.
        Point source;
        Point offset;
        Point velocity;
        float radialAcceleration, tangentialAcceleration;
        float angle, turnRate, firstRadius, lastRadius;
        float age, lifespan;
        Look first, last;
    };

    void advance();
    void emitDue();
    Particle newParticle();
    void move(Particle& particle, float seconds) const;
    float pick(Varied<float> range);
    Color pickColor(const Varied<Color>& range);

    EmitterParams params_;
    Frame picture_;
    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    /// Since the start.
    double elapsed_ = 0;
    double emitted_ = 0;
    Handle ticker_;
};

} // namespace engine
