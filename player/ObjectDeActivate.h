#pragma once
#include "platform/scene/Component.h"

namespace bl {

// Switches its object off a while after each time it is switched on (a puff of smoke that plays out).
class ObjectDeActivate : public Component {
    BL_COMPONENT(ObjectDeActivate)
public:
    float deActivateTime = 1;

    void DeActivate();

    void onEnable() override;
};

} // namespace bl
