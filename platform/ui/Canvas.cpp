/*
 * Fits a root canvas to the view and tells whether it shows. rect() and viewScale() both read the
 * view and the touch bands from the scene's CanvasSet, so a widget's place and its scale agree.
 * Enabling, disabling or destroying a canvas touches the scene's transforms and marks the set's
 * list stale.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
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
    t.field("clearOfTouchControls", &Canvas::clearOfTouchControls);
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

// A null result is not kept, so the lookup repeats until the scene has a set; from then on the
// found pointer is reused.
const CanvasSet* Canvas::set() const {
    if (!set_) set_ = CanvasSet::find(scene());
    return set_;
}

bool Canvas::nested() const {
    for (const GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}

const Canvas* Canvas::root() const {
    const Canvas* r = this;
    // The walk goes on past the first match, so the topmost canvas wins.
    for (const GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) r = c;
    return r;
}

CanvasSet::Bands Canvas::bands() const {
    const CanvasSet* s = set();
    if (!clearOfTouchControls || !s) return {};
    CanvasSet::Bands b = s->touchBands();
    // Bands that would leave less than a tenth of the view are not kept clear of.
    const float h = static_cast<float>(s->view().height);
    // In a view 720 high, bands of 400 and 260 sum to 660, above 648, so both are ignored.
    if (b.top + b.bottom > h * 0.9f) return {};
    return b;
}

float Canvas::viewScale() const {
    const Canvas& r = *root();
    const CanvasSet* s = r.set();
    if (!s || !s->hasView()) return 1;
    const auto v = s->view();
    const CanvasSet::Bands b = r.bands();
    // The floor of 1 keeps a zero reference size from dividing by zero.
    return std::min(static_cast<float>(v.width) / std::max(r.referenceWidth, 1.0f),
                    (static_cast<float>(v.height) - b.top - b.bottom) / std::max(r.referenceHeight, 1.0f));
}

Widget::Rect Canvas::rect() const {
    const CanvasSet* s = set();
    if (!s || !s->hasView() || nested()) return {0, 0, referenceWidth, referenceHeight};
    const auto v = s->view();
    const float scale = viewScale();
    const CanvasSet::Bands b = bands();
    // The direction that limits the scale keeps its reference length exactly.
    const float w = static_cast<float>(v.width) / scale, h = (static_cast<float>(v.height) - b.top - b.bottom) / scale;
    // A 1920x1200 view with a 120 pixel top band and a 1280x720 reference gives scale 1.5, so the
    // rect starts at y 80 and is 1280x720.
    return {0, b.top / scale, std::max(w, referenceWidth), std::max(h, referenceHeight)};
}

bool Canvas::shown() const {
    if (!enabled()) return false;
    return !targetCamera || targetCamera->isActiveAndEnabled();
}

} // namespace bl
