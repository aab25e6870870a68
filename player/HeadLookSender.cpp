/*
 * Each update copies this object's position into the look target of the listed heads, skipping
 * empty references, for their late step to face.
 */
#include "player/HeadLookSender.h"

#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/HeadLook.h"

namespace bl {

BL_DEFINE_TYPE(HeadLookSender)

void HeadLookSender::describe(TypeBuilder<HeadLookSender>& t) { t.field("headlooks", &HeadLookSender::headlooks); }

void HeadLookSender::update() {
    const Vec3 head = transform().position();
    for (HeadLook* look : headlooks)
        if (look) look->lookTarget = head;
}

} // namespace bl
