#pragma once
#include <vector>

#include "platform/ui/EventBinding.h"
#include "platform/ui/Widget.h"

namespace bl {

// An on/off switch (a check box). A toggle that is not clickable ignores clicks.
class Toggle : public Widget {
    BL_COMPONENT(Toggle)
public:
    bool clickable = true;
    std::vector<EventBinding> onValueChanged; // gets the new state

    bool isOn() const { return isOn_; }
    // Fires onValueChanged only when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    // As the pointer would: flips the state when visible and clickable; returns whether it did.
    bool click();

private:
    void writeIsOn(bool on);

    bool isOn_ = false;
};

} // namespace bl
