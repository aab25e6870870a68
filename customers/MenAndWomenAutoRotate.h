#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

// A figure that keeps turning about its own axes at `rotation` Euler degrees per second, a step at
// each physics step, so that it turns as fast whatever the frame rate.
class MenAndWomenAutoRotate : public Component {
    BL_COMPONENT(MenAndWomenAutoRotate)
public:
    Vec3 rotation{};

    void fixedUpdate() override;
};

} // namespace bl
