#pragma once
#include "platform/Component.h"

namespace bl {

class PlayerRaycast;

// Seats the player at the cafe's computer. `enterComputer` is set from the moment the player starts
// taking the seat; `enterComputerCompleted` once the computer's view is live.
class EnterComputerManager : public Component {
    BL_COMPONENT(EnterComputerManager)
public:
    static inline EnterComputerManager* Instance = nullptr;

    PlayerRaycast* playerRay = nullptr;
    bool enterComputer = false;
    bool enterComputerCompleted = false;

    // Starts taking the seat: the player is held still from now on.
    void EnterComputer();

    void awake() override;
    ~EnterComputerManager() override;
};

} // namespace bl
