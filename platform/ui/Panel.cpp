/*
 * Registers Panel, which adds no fields to the shared widget ones.
 */
#include "platform/ui/Panel.h"

namespace bl {

BL_DEFINE_TYPE(Panel)

void Panel::describe(TypeBuilder<Panel>& t) { describeWidget(t); }

} // namespace bl
