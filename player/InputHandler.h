#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class CameraInputData;
class MovementInputData;

// Reads the controls each frame into the two shared input records.
//
// Running starts when the forward input goes above 0.8 and ends when it falls back to 0.8 or below:
// the run is the stick pushed (nearly) fully forward, and letting go of it is the run's release.
class InputHandler : public Component {
    BL_COMPONENT(InputHandler)
public:
    static constexpr float runThreshold = 0.8f;
    // The view input is the look axes scaled by the frame time and this.
    static constexpr float lookScale = 3.0f;

    Ref<CameraInputData> cameraInputData;
    Ref<MovementInputData> movementInputData;

    void start() override;
    void update() override;

private:
    bool forwardPushed_ = false; // the forward input was above the run threshold last frame
};

} // namespace bl
