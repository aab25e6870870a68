#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

// A figure that keeps turning: `rotation` (Euler degrees about its own axes) is scaled once by the
// frame time at creation, then applied at every physics step.
class MenAndWomenAutoRotate : public Component {
    BL_COMPONENT(MenAndWomenAutoRotate)
public:
    Vec3 rotation{};

    void awake() override;
    void fixedUpdate() override;
};

} // namespace bl
