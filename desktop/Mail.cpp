/*
 * Copies the stored sender and text into whichever labels are linked on each update, so a changed
 * string shows without a refresh call.
 */
#include "desktop/Mail.h"

#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Mail)

void Mail::describe(TypeBuilder<Mail>& t) {
    t.field("sendedNameTxt", &Mail::sendedNameTxt);
    t.field("contentTxt", &Mail::contentTxt);
    t.field("sendedName", &Mail::sendedName);
    t.field("content", &Mail::content);
}

void Mail::update() {
    if (sendedNameTxt) sendedNameTxt->text = sendedName;
    if (contentTxt) contentTxt->text = content;
}

} // namespace bl
