/*
 * Registers Mask with the shared widget fields and none besides.
 */
#include "platform/ui/Mask.h"

namespace bl {

BL_DEFINE_TYPE(Mask)

void Mask::describe(TypeBuilder<Mask>& t) { describeWidget(t); }

} // namespace bl
