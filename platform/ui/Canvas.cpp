#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/CanvasSet.h"

namespace bl {

BL_DEFINE_TYPE(Canvas)

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceWidth", &Canvas::referenceWidth);
    t.field("referenceHeight", &Canvas::referenceHeight);
    t.field("sortOrder", &Canvas::sortOrder);
    t.field("targetCamera", &Canvas::targetCamera);
}

void Canvas::onEnable() {
    scene().touchTransforms();
    CanvasSet::of(scene()).changed();
}
void Canvas::onDisable() {
    scene().touchTransforms();
    CanvasSet::of(scene()).changed();
}
void Canvas::onDestroy() {
    scene().touchTransforms();
    CanvasSet::of(scene()).changed();
}

bool Canvas::shown() const {
    if (!enabled()) return false;
    return !targetCamera || targetCamera->isActiveAndEnabled();
}

} // namespace bl
