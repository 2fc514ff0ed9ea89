/*
 * Owns the Box2D world and takes it through each frame in a fixed order. `simulate` has the bodies
 * follow their objects, steps the world, and then has the bodies lead their objects. Meanwhile
 * Box2D reports contacts to `Contacts`, which only queues them; `step` delivers them once the
 * world is unlocked and listeners may change it. User data ties the two sides together: a Box2D
 * body carries the address of its `Body`, a joint the number that `Joint` searches for.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/FixtureBuilder.h"
#include "engine/physics/units.h"

#include <box2d/box2d.h>
#include <stdexcept>

namespace engine {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// Bounds the cost of a frame; a body too fast even for this is braked by Box2D.
constexpr float mostSubsteps = 8;

Body* ownerOf(b2Body& body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as a number.
    return reinterpret_cast<Body*>(body.GetUserData().pointer);
}

/// Makes the joint of each kind between two bodies.
struct JointMaker {
    b2Body* a;
    b2Body* b;
    std::uintptr_t id;

    void operator()(const PivotJoint& pivot) const {
        b2RevoluteJointDef joint;
        joint.Initialize(a, b, toMetres(pivot.anchor));
        create(joint);
    }

    void operator()(const WeldJoint& weld) const {
        b2WeldJointDef joint;
        joint.Initialize(a, b, toMetres(weld.anchor));
        // Worked out from the inertias that the bodies have now. A frequency of 0 gives a
        // stiffness of 0, which a weld takes as rigid.
        b2AngularStiffness(joint.stiffness, joint.damping, size(weld.spring.frequency), size(weld.spring.dampingRatio),
                           a, b);
        create(joint);
    }

    void operator()(const DistanceJoint& distance) const {
        b2DistanceJointDef joint = between(distance.anchorA, distance.anchorB, distance.length);
        b2LinearStiffness(joint.stiffness, joint.damping, size(distance.spring.frequency),
                          size(distance.spring.dampingRatio), a, b);
        // A spring needs room to give.
        if (joint.stiffness > 0)
            joint.minLength = 0, joint.maxLength = b2_maxFloat;
        create(joint);
    }

    void operator()(const RopeJoint& rope) const {
        // The offsets are added as they are, without the object's rotation.
        b2DistanceJointDef joint = between(ownerOf(*a)->object().position() + rope.offsetA,
                                           ownerOf(*b)->object().position() + rope.offsetB, rope.maxLength);
        // Leaves only the upper limit, so the rope can go slack.
        joint.minLength = 0;
        create(joint);
    }

    static float size(float value) { return std::max(tamed(value), 0.f); }

    b2DistanceJointDef between(Point anchorA, Point anchorB, std::optional<float> length) const {
        b2DistanceJointDef joint;
        // Sets the length and both limits to the present distance, which therefore holds unless
        // `length` is given.
        joint.Initialize(a, b, toMetres(anchorA), toMetres(anchorB));
        if (length)
            joint.minLength = joint.maxLength = joint.length = toMetres(size(*length));
        return joint;
    }

    void create(b2JointDef& joint) const {
        joint.userData.pointer = id;
        a->GetWorld()->CreateJoint(&joint);
    }
};

} // namespace

/// Keeps the contacts of a step until bodies may change again.
class Physics::Contacts : public b2ContactListener {
public:
    Contacts() { queue_.reserve(64); }

    void BeginContact(b2Contact* contact) override { note(Collision::Phase::began, *contact); }
    void EndContact(b2Contact* contact) override { note(Collision::Phase::ended, *contact); }

    // Goes by index and copies each entry, as a growing queue may move its storage. The entry is
    // read again for the second side, because the first listener may have removed either body.
    void deliver() {
        // A listener may add to the queue, and strike bodies from it.
        for (std::size_t i = 0; i < queue_.size(); ++i)
            for (const int side : {0, 1})
                if (const auto [phase, bodies] = queue_[i]; bodies[0] && bodies[1])
                    bodies[side]->collision.emit({phase, bodies[1 - side]->object()});
        queue_.clear();
    }

    void forget(const Body& body) {
        // Entries are blanked, not erased, so that the index in `deliver` stays right.
        for (Entry& entry : queue_)
            if (entry.bodies[0] == &body || entry.bodies[1] == &body)
                entry.bodies = {};
    }

private:
    struct Entry {
        Collision::Phase phase;
        std::array<Body*, 2> bodies;
    };

    void note(Collision::Phase phase, b2Contact& contact) {
        b2Body& a = *contact.GetFixtureA()->GetBody();
        b2Body& b = *contact.GetFixtureB()->GetBody();
        // Another touching contact between the same two bodies means that nothing has changed for
        // the pair. When a body lands on two shapes and lifts off again, only the first beginning
        // and the last end are queued.
        for (const b2ContactEdge* edge = a.GetContactList(); edge; edge = edge->next)
            if (edge->other == &b && edge->contact != &contact && edge->contact->IsTouching())
                return;
        queue_.push_back({phase, {ownerOf(a), ownerOf(b)}});
    }

    std::vector<Entry> queue_;
};

Physics::Physics() : contacts_(std::make_unique<Contacts>()), world_(std::make_unique<b2World>(b2Vec2(0, 9.8f))) {
    // The world keeps this bare pointer; `contacts_` is declared before `world_`, so it is
    // destroyed after it.
    world_->SetContactListener(contacts_.get());
}

Physics::~Physics() = default;

Point Physics::gravity() const {
    return {world_->GetGravity().x, world_->GetGravity().y};
}

void Physics::setGravity(Point gravity) {
    world_->SetGravity({tamed(gravity.x), tamed(gravity.y)});
    // Gravity passes sleeping bodies by, so they would ignore the change.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        body->SetAwake(true);
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const Fixture& fixture) {
    return addBody(object, type, std::span(&fixture, 1));
}

Body& Physics::addBody(DisplayObject& object, BodyType type, std::span<const Fixture> fixtures) {
    // Such a body has no Box2D counterpart, and its calls do nothing. The fixtures aren't even
    // checked.
    if (object.isRemoved())
        return object.attach<Body>(*this, object, nullptr);
    if (object.component<Body>())
        throw std::invalid_argument("The object has a body already");
    // All shapes are checked before the object or the world changes, so a throw leaves both as
    // they were.
    FixtureBuilder builder(object.localBounds());
    for (const Fixture& fixture : fixtures)
        builder.add(fixture);

    const b2BodyDef definition;
    Body& body = object.attach<Body>(*this, object, world_->CreateBody(&definition));
    builder.attachTo(*body.body_);
    // Comes after the shapes, since `ensureMass` must judge by the mass of them all.
    body.setType(type);
    // The body is enabled from the start; this is for the neighbours that `setActive` wakes.
    body.setActive(true);
    return body;
}

int Physics::bodyCount() const {
    return world_->GetBodyCount();
}

Joint Physics::addJoint(Body& a, Body& b, const JointKind& kind) {
    if (!a.body_ || !b.body_ || &a == &b)
        throw std::invalid_argument("A joint needs two bodies");
    // Box2D turns the world anchors into points of each body, so both must stand where their
    // objects do.
    a.followObject();
    b.followObject();
    std::visit(JointMaker{a.body_, b.body_, ++lastJointId_}, kind);
    return {*world_, lastJointId_};
}

void Physics::step() {
    if (running_)
        simulate();
    // Also while paused, since disabling a body between frames ends contacts too.
    contacts_->deliver();
}

void Physics::simulate() {
    // The fastest body decides for all. With Box2D's usual limit of 2 metres a substep may cover
    // 1.8, so a body due to go 5 metres in the frame makes ceil(2.78) = 3 substeps.
    float fastest = 0;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        ownerOf(*body)->followObject();
        fastest = std::max(fastest, body->GetLinearVelocity().Length());
    }
    // Box2D brakes a body that would go too far in one step, so a fast frame is taken in several.
    const float substeps =
        std::clamp(std::ceil(fastest * secondsPerStep / (0.9f * b2_maxTranslation)), 1.f, mostSubsteps);
    for (int i = 0; i < static_cast<int>(substeps); ++i)
        world_->Step(secondsPerStep / substeps, velocityIterations, positionIterations);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        ownerOf(*body)->leadObject();
}

void Physics::destroy(const Body& owner, b2Body& body) {
    // Must come before `forget`: Box2D reports the ended contacts during this call, and those new
    // entries would keep pointing to the owner.
    world_->DestroyBody(&body);
    contacts_->forget(owner);
}

} // namespace engine
