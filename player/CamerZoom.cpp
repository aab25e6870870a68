/*
 * Eases the camera's field of view with a routine that steps once a frame. Both operations go
 * through restart, which ends the running change before starting another, so two never write the
 * field of view together; start must have stored the initial value before a change back to it.
 */
#include "player/CamerZoom.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CamerZoom)

void CamerZoom::describe(TypeBuilder<CamerZoom>& t) {
    t.field("zoomFOV", &CamerZoom::zoomFOV);
    t.field("zoomCurve", &CamerZoom::zoomCurve);
    t.field("zoomTransitionDuration", &CamerZoom::zoomTransitionDuration);
    t.field("runFOV", &CamerZoom::runFOV);
    t.field("runCurve", &CamerZoom::runCurve);
    t.field("runTransitionDuration", &CamerZoom::runTransitionDuration);
    t.field("runReturnTransitionDuration", &CamerZoom::runReturnTransitionDuration);
    t.field("cam", &CamerZoom::cam);
    t.field("m_initFOV", &CamerZoom::m_initFOV);
    t.operation("ChangeRunFOV", &CamerZoom::ChangeRunFOV);
    t.operation("ChangeFOV", &CamerZoom::ChangeFOV);
}

void CamerZoom::awake() {
    if (!cam) cam = gameObject().getComponentInChildren<Camera>(true);
}

void CamerZoom::start() {
    if (cam) m_initFOV = cam->fieldOfView;
}

void CamerZoom::ChangeRunFOV(bool returning) {
    if (returning) restart(m_initFOV, runReturnTransitionDuration, runCurve);
    else restart(runFOV, runTransitionDuration, runCurve);
}

void CamerZoom::ChangeFOV(bool zooming) {
    restart(zooming ? zoomFOV : m_initFOV, zoomTransitionDuration, zoomCurve);
}

void CamerZoom::restart(float target, float duration, const AnimationCurve& curve) {
    if (changing_) stopRoutine(changing_);
    changing_ = 0;
    if (!cam || !isActiveAndEnabled()) return;
    changing_ = startRoutine(change(target, duration, curve));
}

// Holds `curve` by reference across frames, which works because restart is given this component's
// own curve fields, not temporaries.
Routine CamerZoom::change(float target, float duration, const AnimationCurve& curve) {
    const float from = cam->fieldOfView;
    float progress = 0;
    while (progress < 1) {
        const float dt = static_cast<float>(engine().time().deltaTime);
        // A duration of 0.25 with frames of 0.05 adds 0.2 each time; a zero or negative duration
        // jumps to the end in one step.
        progress = duration > 0 ? progress + dt / duration : 1.0f;
        const float t = curve.evaluate(std::min(progress, 1.0f));
        cam->fieldOfView = from + (target - from) * t;
        co_await nextFrame();
    }
    // Clears the id so that a later restart does not stop a finished routine.
    changing_ = 0;
}

} // namespace bl
