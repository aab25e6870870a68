#include "player/HeadLook.h"

#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(HeadLook)

void HeadLook::describe(TypeBuilder<HeadLook>& t) {
    t.field("lookTarget", &HeadLook::lookTarget);
    t.field("lookAtTarget", &HeadLook::lookAtTarget);
}

void HeadLook::lateUpdate() {
    // A target at the head itself has no direction to face.
    if (lookAtTarget && (lookTarget - transform().position()).sqrLength() > 1e-8f) transform().lookAt(lookTarget);
}

} // namespace bl
