#pragma once

#include "brio/vocabulary.h"
#include "engine/display/ImageSheet.h"
#include "engine/physics/Fixture.h"

namespace brio {
class Root;
}

namespace tidemark {

using namespace vocabulary;

struct VentOptions {
    /// A body that follows the edge of the particle's picture.
    struct Auto {};

    // Read once, when the vent is made.
    float width = 8;
    float height = 8;
    /// The size of the ring: a slot that comes round again loses its particle.
    int maxParticles = 99;
    Duration lifeTime{2000};
    /// Without one, a particle fades away in the second half of its life.
    std::optional<Tween> trans;
    Group* parentGroup = nullptr;
    float coarsenessInTexels = 8;

    // Read at every emission.
    std::variant<std::monostate, Auto, engine::PolygonShape> shape;
    engine::Fixture properties{.density = 0.9f, .friction = 0.3f, .bounce = 0.3f};
    /// In place of the one in `properties`. As it is, particles pass through each other.
    engine::CollisionFilter filter{.groupIndex = -4};
    /// A file, or else a frame of a sheet, or else a plain rectangle.
    std::string image;
    std::shared_ptr<const engine::ImageSheet> sheet;
    int frame = 1;
    /// Impulses, each multiplied by a random factor from a range around 0 that is `chaos` wide.
    float xForce = 0;
    float yForce = 0;
    float aForce = 0;
    float gScale = 1;
    float chaos = 1;
    float chanceToEmit = 1;
    bool followDirection = false;
    engine::BlendMode blendMode = engine::BlendMode::normal;
    Duration interval{66};

    /// What the vent traced for the shape `Auto`.
    std::vector<Point> outline;
};

/// The live particles of all the vents that share it.
struct ParticleQuota {
    int maxParticles = 32;
    int particleCount = 0;
};

/// Emits short-lived particles that have physics bodies.
class Vent : public Group {
public:
    Vent(brio::Root& root, std::shared_ptr<ParticleQuota> quota, Point position, VentOptions options);

    VentOptions options;
    /// Where particles appear.
    const Ref<Shape> spout;

    /// One particle, unless chance or the quota is against it.
    void emit();
    /// Emits that often at once; without a count, half the ring.
    void explode(std::optional<int> count = {});
    /// Emits `count` particles at every interval. A vent that is started stays as it is.
    void start(std::optional<Duration> interval = {}, int count = 1);
    void stop() { timer_.cancel(); }
    bool started() const { return timer_.isActive(); }
    /// Slots count from 1.
    void kill(int slot);
    Ref<DisplayObject> particle(int slot) const;
    int currentParticle() const { return currentParticle_; }
    void destroy() { remove(); }

protected:
    /// However a particle goes, its place in the quota is free again.
    void childLeft(DisplayObject& child) override;

private:
    std::optional<engine::Frame> picture() const;
    Ref<DisplayObject> newParticle();
    engine::Fixture fixture() const;

    brio::Root& root_;
    std::shared_ptr<ParticleQuota> quota_;
    Size size_;
    Duration lifeTime_;
    Tween trans_;
    std::vector<Ref<DisplayObject>> ring_;
    int currentParticle_ = 1;
    Handle timer_;
};

/// Makes vents that share one quota.
class physicsParticles {
public:
    explicit physicsParticles(brio::Root& root) : root_(root) {}

    ParticleQuota& quota() const { return *quota_; }
    /// Without a position, at the centre of the content area.
    Ref<Vent> newVent(std::optional<Point> position = {}, VentOptions options = {}) const;

private:
    brio::Root& root_;
    std::shared_ptr<ParticleQuota> quota_ = std::make_shared<ParticleQuota>();
};

} // namespace tidemark
