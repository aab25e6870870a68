/*
 * Shows the clock's finished text a second time without formatting it again; with either label
 * unset, update does nothing.
 */
#include "time/TxtTimer.h"

#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(TxtTimer)

void TxtTimer::describe(TypeBuilder<TxtTimer>& t) {
    t.field("txtTimer", &TxtTimer::txtTimer);
    t.field("myText", &TxtTimer::myText);
}

void TxtTimer::update() {
    if (txtTimer && myText) myText->text = txtTimer->text;
}

} // namespace bl
