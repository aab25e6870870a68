#pragma once
#include "platform/ui/Widget.h"

namespace bl {

// Clips the widgets on the objects below it to its rect (see Widget::clipRect); draws nothing itself.
class Mask : public Widget {
    BL_COMPONENT(Mask)
};

} // namespace bl
