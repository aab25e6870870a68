#pragma once
#include "platform/physics/Joint.h"

namespace bl {

// A ball joint at `anchor` whose `axis` may swing within a cone of `swingLimit` degrees from its
// rest direction and twist about itself by up to `twistLimit` degrees either way (a shoulder, a hip,
// a neck).
class ConeTwistJoint : public Joint {
    BL_COMPONENT(ConeTwistJoint)
public:
    float swingLimit = 45;
    float twistLimit = 20;
};

} // namespace bl
