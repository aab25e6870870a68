/*
 * Registers the renderer reference and switches its material's emission; with no renderer set,
 * setGlow does nothing.
 */
#include "time/SignController.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(SignController)

void SignController::describe(TypeBuilder<SignController>& t) { t.field("signMaterial", &SignController::signMaterial); }

void SignController::setGlow(bool on) {
    if (signMaterial) signMaterial->material.emission = on;
}

} // namespace bl
