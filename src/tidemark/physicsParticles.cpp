/*
 * Emits particles with physics bodies from a point and bounds how many live at once. Each vent
 * keeps its particles in a ring, and the vents made by one factory also share a quota. A timer
 * from start calls explode, which calls emit for each particle; emit clears the next slot, fills
 * it and gives the new object a body and an impulse. Expiry and kill both end in remove, and
 * childLeft then empties the slot and lowers the shared count.
 */
#include "tidemark/physicsParticles.h"

#include "brio/Root.h"
#include "engine/display/outline.h"

namespace tidemark {

Ref<Vent> physicsParticles::newVent(std::optional<Point> position, VentOptions options) const {
    const Point center = Rect::at({}, root_.display.cache.contentSize()).center();
    auto vent = root_.display.make<Vent>(root_, quota_, position.value_or(center), std::move(options));
    if (vent->options.parentGroup)
        vent->options.parentGroup->insert(vent);
    return vent;
}

// At least one slot is made, even for a maxParticles of 0, because emit indexes the ring and
// divides by its size. With a lifeTime of 2000 the default fade waits 1000 and then runs for 1000.
Vent::Vent(brio::Root& root, std::shared_ptr<ParticleQuota> quota, Point position, VentOptions given)
    : Group(root.display.cache), options(std::move(given)), spout(root.display.in(*this).newCircle(position, 8)),
      root_(root), quota_(std::move(quota)), size_(options.width, options.height), lifeTime_(options.lifeTime),
      trans_(options.trans.value_or(Tween{.time = lifeTime_ / 2, .delay = lifeTime_ / 2, .alpha = 0})),
      ring_(static_cast<std::size_t>(std::max(options.maxParticles, 1))) {
    spout->isVisible = false;
    spout->alpha = 0;
    if (!std::holds_alternative<VentOptions::Auto>(options.shape))
        return;
    const auto frame = picture();
    if (!frame) {
        root.print("Auto physics shapes require an image to process.");
        return;
    }
    options.outline = engine::traceOutline(*frame, options.coarsenessInTexels);
    // Tracing yields corners in the frame's own units, so they shrink or grow with the particle:
    // in a frame 64 wide, x = 32 becomes 4 on a particle 8 wide.
    for (Point& corner : options.outline)
        corner = {corner.x * size_.width / frame->size.width, corner.y * size_.height / frame->size.height};
}

std::optional<engine::Frame> Vent::picture() const {
    if (!options.image.empty())
        return root_.runtime.assets.image(root_.display.resolvePath(options.image));
    return options.sheet ? std::optional(options.sheet->frame(options.frame)) : std::nullopt;
}

Ref<DisplayObject> Vent::newParticle() {
    const auto here = root_.display.in(*this);
    const auto frame = picture();
    if (!frame)
        return here.newRect(spout->position(), size_);
    const auto image = here.newImage(*frame, spout->position());
    image->size = size_;
    return image;
}

engine::Fixture Vent::fixture() const {
    engine::Fixture result = options.properties;
    result.filter = options.filter;
    // An Auto shape without an outline falls through both cases and keeps the shape from the
    // properties.
    if (const auto* polygon = std::get_if<engine::PolygonShape>(&options.shape))
        result.shape = *polygon;
    else if (std::holds_alternative<VentOptions::Auto>(options.shape) && !options.outline.empty())
        result.shape = engine::OutlineShape{options.outline};
    return result;
}

void Vent::emit() {
    if (isRemoved() || root_.random.real() >= options.chanceToEmit || quota_->particleCount >= quota_->maxParticles)
        return;
    // The old particle has to go before its slot is overwritten, since childLeft finds the slot by
    // the pointer in it. The other way round, the count would never come down for it.
    kill(currentParticle_);
    DisplayObject& made = *(ring_[static_cast<std::size_t>(currentParticle_) - 1] = newParticle());
    ++quota_->particleCount;
    // Slots run from 1, so in a ring of 3 the next after 3 is 3 % 3 + 1 = 1.
    currentParticle_ = currentParticle_ % static_cast<int>(ring_.size()) + 1;
    made.blendMode = options.blendMode;
    made.scope().after(lifeTime_, [&made] { made.remove(); });
    made.scope().to(made, trans_);

    engine::Body& body = root_.runtime.physics.addBody(made, engine::BodyType::dynamic, fixture());
    // Each call draws anew, so x, y and spin vary independently. With a chaos of 1, an xForce of
    // 10 gives between -5 and 5.
    const auto factor = [this] { return static_cast<float>(root_.random.real(-0.5, 0.5)) * options.chaos; };
    const Point impulse{options.xForce * factor(), options.yForce * factor()};
    const float spin = options.aForce * factor();
    if (options.followDirection)
        made.rotation = engine::degrees(std::atan2(impulse.x, impulse.y)) - 90;
    body.applyLinearImpulse(impulse, made.position());
    body.applyAngularImpulse(spin);
    body.setGravityScale(options.gScale);
}

void Vent::explode(std::optional<int> count) {
    for (int left = count.value_or(static_cast<int>(ring_.size()) / 2); left > 0; --left)
        emit();
}

void Vent::start(std::optional<Duration> interval, int count) {
    if (!started())
        timer_ = scope().every(interval.value_or(options.interval), [this, count] { explode(count); });
}

Ref<DisplayObject> Vent::particle(int slot) const {
    return slot >= 1 && slot <= static_cast<int>(ring_.size()) ? ring_[static_cast<std::size_t>(slot) - 1] : nullptr;
}

void Vent::kill(int slot) {
    // Holds its own Ref, because the slot is reset while the removal runs.
    if (const auto living = particle(slot))
        living->remove();
}

void Vent::childLeft(DisplayObject& child) {
    // Other children, such as the spout, aren't in the ring and leave the quota alone.
    if (const auto slot = std::ranges::find(ring_, &child, [](const auto& each) { return each.get(); });
        slot != ring_.end()) {
        slot->reset();
        --quota_->particleCount;
    }
}

} // namespace tidemark
