#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "player/AnimationCurve.h"

namespace bl {

class Camera;

// Changes the view's field of view over a short time: wider while running, narrower while zooming, and
// back to the field of view the camera started with.
class CamerZoom : public Component {
    BL_COMPONENT(CamerZoom)
public:
    float zoomFOV = 20;
    AnimationCurve zoomCurve = AnimationCurve::easeInOut();
    float zoomTransitionDuration = 0.25f;
    float runFOV = 70;
    AnimationCurve runCurve = AnimationCurve::easeInOut();
    float runTransitionDuration = 0.75f;
    float runReturnTransitionDuration = 0.5f;

    // The camera it changes: the Camera on this object or below it when not set.
    Ref<Camera> cam;
    float m_initFOV = 0;

    // Towards the run field of view, or back to the start-up one when `returning`; stops a change
    // under way and goes on from the current field of view.
    void ChangeRunFOV(bool returning);
    // Towards the zoom field of view, or back when not `zooming`.
    void ChangeFOV(bool zooming);

    void awake() override;
    void start() override;

private:
    Routine change(float target, float duration, const AnimationCurve& curve);
    void restart(float target, float duration, const AnimationCurve& curve);

    RoutineId changing_ = 0;
};

} // namespace bl
