#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace bl {

BL_DEFINE_TYPE(Slider)

void Slider::describe(TypeBuilder<Slider>& t) {
    describeWidget(t);
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    t.field("clickable", &Slider::clickable);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.property<float>("value", &Slider::value, &Slider::writeValue);
}

float Slider::normalise(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    if (wholeNumbers) {
        // Round inside the bounds: with bounds 0.5..2.5 the whole numbers are 1 and 2.
        float wholeLo = std::ceil(lo), wholeHi = std::floor(hi);
        if (wholeLo <= wholeHi) return std::clamp(std::round(v), wholeLo, wholeHi);
    }
    return std::clamp(v, lo, hi);
}

void Slider::setValue(float v) {
    float before = value();
    value_ = normalise(v);
    if (value() != before) {
        const Value arg = value();
        notify(onValueChanged, {&arg, 1}, "onValueChanged");
    }
}

bool Slider::slide(float v) {
    if (!visible() || !clickable) return false;
    setValue(v);
    return true;
}

void Slider::writeValue(float v) {
    // While the scene is still being set up the value is stored as written and nothing fires.
    if (woken()) setValue(v);
    else value_ = v;
}

} // namespace bl
