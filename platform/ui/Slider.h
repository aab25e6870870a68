#pragma once
#include <vector>

#include "platform/ui/EventBinding.h"
#include "platform/ui/Widget.h"

namespace bl {

// A value between minValue and maxValue. The stored value is kept as written and read through the
// current bounds, so a scene may list value before or after the bounds, and narrowing the bounds
// later narrows the value.
class Slider : public Widget {
    BL_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool clickable = true;
    std::vector<EventBinding> onValueChanged; // gets the new value

    // Clamped to the bounds, and rounded when wholeNumbers is set.
    float value() const { return normalise(value_); }
    // Sets the value; fires onValueChanged only when the value read back changes.
    void setValue(float v);
    void setValueWithoutNotify(float v) { value_ = normalise(v); }
    // As the player drags it: ignored unless visible and clickable. Returns whether it was taken.
    bool slide(float v);

private:
    float normalise(float v) const;
    void writeValue(float v);

    float value_ = 0;
};

} // namespace bl
