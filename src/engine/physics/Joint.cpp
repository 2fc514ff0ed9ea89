/*
 * Looks its joint up by id on each call, since Box2D frees joints along with their bodies and a
 * kept pointer would dangle.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/units.h"

#include <box2d/box2d.h>

namespace engine {

Point Joint::anchorA() const {
    const b2Joint* joint = find();
    return joint ? toUnits(joint->GetAnchorA()) : Point();
}

Point Joint::anchorB() const {
    const b2Joint* joint = find();
    return joint ? toUnits(joint->GetAnchorB()) : Point();
}

void Joint::remove() const {
    if (b2Joint* joint = find())
        world_->DestroyJoint(joint);
}

b2Joint* Joint::find() const {
    b2Joint* joint = world_ ? world_->GetJointList() : nullptr;
    // Runs off the end of the list, to null, when the joint is gone.
    while (joint && joint->GetUserData().pointer != id_)
        joint = joint->GetNext();
    return joint;
}

} // namespace engine
