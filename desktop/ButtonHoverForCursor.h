#pragma once
#include "platform/scene/Component.h"

namespace bl {

// Shows the pointer's hover picture while the pointer is over this button.
class ButtonHoverForCursor : public Component {
    BL_COMPONENT(ButtonHoverForCursor)
public:
    void onPointerEnter() override;
    void onPointerExit() override;
};

} // namespace bl
