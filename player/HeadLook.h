#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

// A character's head that turns towards a point: each late step the head object faces `lookTarget`
// while `lookAtTarget` is set.
class HeadLook : public Component {
    BL_COMPONENT(HeadLook)
public:
    Vec3 lookTarget{};
    bool lookAtTarget = true;

    void lateUpdate() override;
};

} // namespace bl
