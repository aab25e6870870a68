#pragma once
#include <vector>

#include "platform/ui/EventBinding.h"
#include "platform/ui/Widget.h"

namespace bl {

// A pressable area. A button that is not clickable ignores clicks (it may still look pressable).
class Button : public Widget {
    BL_COMPONENT(Button)
public:
    bool clickable = true;
    std::vector<EventBinding> onClick;

    // Fires every binding in order when the button is visible and clickable; returns whether it fired.
    bool click();
};

} // namespace bl
