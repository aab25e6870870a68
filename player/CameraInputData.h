#pragma once
#include "platform/scene/Component.h"
#include "player/Vec2.h"

namespace bl {

// The view input of this frame, written by InputHandler and read by CameraController. A record shared
// by reference.
class CameraInputData : public Component {
    BL_COMPONENT(CameraInputData)
public:
    Vec2 m_inputVector;
    bool m_isZooming = false;
    bool m_zoomClicked = false;
    bool m_zoomReleased = false;

    void ResetInput();
};

} // namespace bl
