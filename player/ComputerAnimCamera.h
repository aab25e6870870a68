#pragma once
#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace bl {

class EnterComputerManager;

// The callbacks of the seating and stand-up animation, called by name from its events: the sounds
// of sitting down at the desk, and the hand-over to the next camera when a move is over.
class ComputerAnimCamera : public Component {
    BL_COMPONENT(ComputerAnimCamera)
public:
    Ref<EnterComputerManager> enterComputerManager;
    AudioClip chair;
    AudioClip keyboard;
    AudioClip mouse;

    void ChairSFX();
    void KeyboardSFX();
    void MouseSFX();
    void OpenComputerCamera();
    void ExitComputerCamera();
};

} // namespace bl
