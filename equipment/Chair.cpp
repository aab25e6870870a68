/*
 * Registers the chair's seat point as a named field.
 */
#include "equipment/Chair.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Chair)

void Chair::describe(TypeBuilder<Chair>& t) { t.field("sitTransform", &Chair::sitTransform); }

} // namespace bl
