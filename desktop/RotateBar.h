#pragma once
#include "platform/scene/Component.h"

namespace bl {

// A busy indicator: turns its object about its own z axis at `speed` degrees per scaled second.
class RotateBar : public Component {
    BL_COMPONENT(RotateBar)
public:
    float speed = 3;

    void update() override;
};

} // namespace bl
