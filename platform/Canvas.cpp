/*
 * Registers a canvas's fields, touches the scene's transforms when the canvas is switched on,
 * switched off or destroyed, and decides whether its tree shows.
 */
#include "platform/Canvas.h"

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Canvas)

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceWidth", &Canvas::referenceWidth);
    t.field("referenceHeight", &Canvas::referenceHeight);
    t.field("sortOrder", &Canvas::sortOrder);
    t.field("targetCamera", &Canvas::targetCamera);
}

void Canvas::onEnable() { scene().touchTransforms(); }
void Canvas::onDisable() { scene().touchTransforms(); }
void Canvas::onDestroy() { scene().touchTransforms(); }

bool Canvas::shown() const {
    if (!enabled()) return false;
    // Without a target camera, being enabled is enough.
    return !targetCamera || targetCamera->isActiveAndEnabled();
}

} // namespace bl
