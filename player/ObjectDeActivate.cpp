/*
 * Starts a timer when the object is enabled and switches the object off when it runs out. The
 * timer names DeActivate by string, so describe must register it.
 */
#include "player/ObjectDeActivate.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ObjectDeActivate)

void ObjectDeActivate::describe(TypeBuilder<ObjectDeActivate>& t) {
    t.field("deActivateTime", &ObjectDeActivate::deActivateTime);
    t.operation("DeActivate", &ObjectDeActivate::DeActivate);
}

void ObjectDeActivate::onEnable() { invoke("DeActivate", deActivateTime); }

void ObjectDeActivate::DeActivate() { gameObject().setActive(false); }

} // namespace bl
