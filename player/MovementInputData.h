#pragma once
#include "platform/scene/Component.h"
#include "player/Vec2.h"

namespace bl {

// The movement input of this frame, written by InputHandler and read by the movement, the head bob and
// the footsteps. A record shared by reference: the components that use it point at the same one.
class MovementInputData : public Component {
    BL_COMPONENT(MovementInputData)
public:
    Vec2 m_inputVector;          // x sideways, y forwards, each -1..1
    bool m_isRunning = false;
    bool m_isCrouching = false;  // nothing crouches; carried for the crouch settings
    bool m_crouchClicked = false;
    bool m_jumpClicked = false;
    bool m_runClicked = false;
    bool m_runReleased = false;

    bool HasInput() const { return m_inputVector != Vec2{}; }
    void ResetInput();
};

} // namespace bl
