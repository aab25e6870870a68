/*
 * Exposes a button's fields and its Click operation by name, and turns an accepted click into a
 * notify of onClick.
 */
#include "platform/ui/Button.h"

namespace bl {

BL_DEFINE_TYPE(Button)

void Button::describe(TypeBuilder<Button>& t) {
    describeWidget(t);
    t.field("clickable", &Button::clickable);
    t.field("onClick", &Button::onClick);
    t.operation("Click", &Button::click);
}

bool Button::click() {
    if (!visible() || !clickable) return false;
    notify(onClick, {}, "onClick");
    return true;
}

} // namespace bl
