/*
 * Exposes the angle limits in degrees beside the shared joint fields; PhysicsWorld::buildJoint
 * converts them to radians.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/Rigidbody.h"

namespace bl {

BL_DEFINE_TYPE(HingeJoint)

void HingeJoint::describe(TypeBuilder<HingeJoint>& t) {
    describeJoint(t);
    t.field("minAngle", &HingeJoint::minAngle);
    t.field("maxAngle", &HingeJoint::maxAngle);
}

} // namespace bl
