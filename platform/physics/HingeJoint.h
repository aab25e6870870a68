#pragma once
#include "platform/physics/Joint.h"

namespace bl {

// A hinge about `axis` through `anchor`: the connected bodies turn about it between `minAngle` and
// `maxAngle` degrees from their rest pose (an elbow, a knee).
class HingeJoint : public Joint {
    BL_COMPONENT(HingeJoint)
public:
    float minAngle = -90;
    float maxAngle = 90;
};

} // namespace bl
