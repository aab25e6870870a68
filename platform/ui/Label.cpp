/*
 * Registers Label through the field template that labels built on it reuse.
 */
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(Label)

void Label::describe(TypeBuilder<Label>& t) { describeLabel(t); }

} // namespace bl
