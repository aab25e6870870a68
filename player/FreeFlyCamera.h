#pragma once
#include "platform/scene/Component.h"

namespace bl {

// A developer's camera that flies freely with the keyboard and looks with the mouse while the right
// mouse button is held (and from the start).
class FreeFlyCamera : public Component {
    BL_COMPONENT(FreeFlyCamera)
public:
    float movementSpeed = 10;
    float fastMovementSpeed = 100;
    float freeLookSensitivity = 3;
    float zoomSensitivity = 10;
    float fastZoomSensitivity = 50;
    bool looking = true;

    // Looking hides the pointer and locks it to the window; stopping shows and frees it.
    void StartLooking();
    void StopLooking();

    void update() override;
    void onDisable() override;
};

} // namespace bl
