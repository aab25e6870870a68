/*
 * Keeps the chosen index, its caption and an optional label in step with the options. setValue()
 * writes through setValueWithoutNotify() and fires the event if the index read back differs;
 * choose() adds the visible and clickable test in front.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(Dropdown)

void Dropdown::describe(TypeBuilder<Dropdown>& t) {
    describeWidget(t);
    t.field("options", &Dropdown::options);
    t.field("clickable", &Dropdown::clickable);
    t.field("onValueChanged", &Dropdown::onValueChanged);
    t.field("captionLabel", &Dropdown::captionLabel);
    t.property<int>("value", &Dropdown::value, &Dropdown::writeValue);
    t.operation("ClearOptions", &Dropdown::clearOptions);
    t.operation("RefreshShownValue", &Dropdown::refreshShownValue);
}

void Dropdown::awake() {
    Widget::awake();
    refreshShownValue();
}

int Dropdown::value() const {
    if (options.empty()) return 0;
    return std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValue(int index) {
    // With 3 options and index 2 chosen, setValue(7) is clamped back to 2 and nothing fires.
    int before = value();
    setValueWithoutNotify(index);
    if (value() != before) {
        const Value arg = value();
        notify(onValueChanged, {&arg, 1}, "onValueChanged");
    }
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = index;
    value_ = value();
    refreshShownValue();
}

bool Dropdown::choose(int index) {
    if (!visible() || !clickable) return false;
    setValue(index);
    return true;
}

void Dropdown::clearOptions() {
    options.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // The clamped index is stored: index 4 over a list cut to 2 becomes 1, and stays 1 when
    // options are added later.
    value_ = value();
    caption_ = options.empty() ? std::string{} : options[static_cast<std::size_t>(value_)];
    if (captionLabel) captionLabel->text = caption_;
}

void Dropdown::writeValue(int index) {
    // Until the widget has woken the raw index is kept, because clamping against options not yet
    // filled in would turn it into 0.
    if (woken()) setValue(index);
    else value_ = index;
}

} // namespace bl
