#pragma once
#include "platform/scene/Component.h"

namespace bl {

// Marks a dish or drink served from the kitchen: each time it is spawned its body is let go, so that
// it falls onto the counter and can be picked up.
class MyFood : public Component {
    BL_COMPONENT(MyFood)
public:
    void onEnable() override;
};

} // namespace bl
