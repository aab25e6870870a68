/*
 * Registers the swing and twist limits, both in degrees, after what describeJoint() adds for the
 * joint.
 */
#include "platform/physics/ConeTwistJoint.h"

#include "platform/physics/Rigidbody.h"

namespace bl {

BL_DEFINE_TYPE(ConeTwistJoint)

void ConeTwistJoint::describe(TypeBuilder<ConeTwistJoint>& t) {
    describeJoint(t);
    t.field("swingLimit", &ConeTwistJoint::swingLimit);
    t.field("twistLimit", &ConeTwistJoint::twistLimit);
}

} // namespace bl
