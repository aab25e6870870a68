/*
 * Keeps an on/off state and announces its changes through setIsOn. click() goes through it after
 * checking that the toggle is usable; writeIsOn does so once woken, and before that stores the
 * state silently.
 */
#include "platform/ui/Toggle.h"

namespace bl {

BL_DEFINE_TYPE(Toggle)

void Toggle::describe(TypeBuilder<Toggle>& t) {
    describeWidget(t);
    t.field("clickable", &Toggle::clickable);
    t.field("onValueChanged", &Toggle::onValueChanged);
    t.property<bool>("isOn", &Toggle::isOn, &Toggle::writeIsOn);
    t.operation("Click", &Toggle::click);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    const Value arg = on;
    notify(onValueChanged, {&arg, 1}, "onValueChanged");
}

bool Toggle::click() {
    if (!visible() || !clickable) return false;
    setIsOn(!isOn_);
    return true;
}

void Toggle::writeIsOn(bool on) {
    if (woken()) setIsOn(on);
    else isOn_ = on;
}

} // namespace bl
