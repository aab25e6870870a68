/*
 * Publishes the lamp's four settings under their names, each bound straight to the member holding
 * it.
 */
#include "platform/render/Light.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Light)

void Light::describe(TypeBuilder<Light>& t) {
    t.field("kind", &Light::kind);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
}

} // namespace bl
