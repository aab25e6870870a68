#pragma once
#include "platform/Component.h"

namespace bl {

// Freezes the player for scripted moments: while frozen the player neither moves nor turns, and the
// interaction ray ignores the world.
class PlayerMotorFunction : public Component {
    BL_COMPONENT(PlayerMotorFunction)
public:
    static inline PlayerMotorFunction* Instance = nullptr;

    bool freezed = false;

    void Freeze();
    void Defrost();

    void awake() override;
    ~PlayerMotorFunction() override;
};

} // namespace bl
