/*
 * Turns the body's kinematic flag off at each enabling; an object without a Rigidbody is left as
 * it is.
 */
#include "customers/MyFood.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MyFood)

void MyFood::describe(TypeBuilder<MyFood>&) {}

void MyFood::onEnable() {
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->setKinematic(false);
}

} // namespace bl
