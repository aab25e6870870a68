#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class CameraController;
class FirstPersonController;

// Freezes the player for scripted moments (at the computer, in bed, in the club chair): while frozen the
// movement and the view are switched off, so the player neither moves nor turns, and the interaction
// ray ignores the world.
class PlayerMotorFunction : public Component {
    BL_COMPONENT(PlayerMotorFunction)
public:
    static inline PlayerMotorFunction* Instance = nullptr;

    Ref<FirstPersonController> playerMotor;
    Ref<CameraController> cameraMotor;
    bool freezed = false;

    void Freeze();
    void Defrost();

    void awake() override;
    ~PlayerMotorFunction() override;
};

} // namespace bl
