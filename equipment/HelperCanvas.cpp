/*
 * Exposes the panel's parts for tables to switch on and off, and moves the panel off the default
 * layer whenever it is found there.
 */
#include "equipment/HelperCanvas.h"

#include "core/Layers.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(HelperCanvas)

void HelperCanvas::describe(TypeBuilder<HelperCanvas>& t) {
    t.field("approvedCase", &HelperCanvas::approvedCase);
    t.field("approvedKeyboard", &HelperCanvas::approvedKeyboard);
    t.field("approvedMouse", &HelperCanvas::approvedMouse);
    t.field("approvedScreen", &HelperCanvas::approvedScreen);
    t.field("approvedChair", &HelperCanvas::approvedChair);
    t.field("deniedCase", &HelperCanvas::deniedCase);
    t.field("deniedKeyboard", &HelperCanvas::deniedKeyboard);
    t.field("deniedMouse", &HelperCanvas::deniedMouse);
    t.field("deniedScreen", &HelperCanvas::deniedScreen);
    t.field("deniedChair", &HelperCanvas::deniedChair);
    t.field("errorObj", &HelperCanvas::errorObj);
    t.field("workObj", &HelperCanvas::workObj);
    t.field("nameTxt", &HelperCanvas::nameTxt);
}

void HelperCanvas::update() {
    // Tested every frame, so a later change back to Default is also corrected. Other layers are
    // left as they are, and setLayer is called only when needed.
    if (gameObject().layer() == Layers::Default) gameObject().setLayer(Layers::HandObj);
}

} // namespace bl
