#pragma once
#include "platform/ui/Widget.h"

namespace bl {

// A plain rectangle filled with the widget's colour.
class Panel : public Widget {
    BL_COMPONENT(Panel)
};

} // namespace bl
