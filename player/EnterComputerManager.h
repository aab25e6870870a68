#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;
class GameObject;
class Outline;
class PlayerRaycast;

// Seats the player at the cafe's computer and stands them up again. Three cameras take turns: the
// player's own, the one that plays the seating and stand-up animation, and the fixed one on the
// monitor; exactly one of them is shown at any moment.
//
//   walking         enterComputer false, enterComputerCompleted false, the player free
//   taking the seat true / false, frozen, the animation camera
//   seated          true / true,  frozen, the computer camera
//   standing up     false / true, frozen, the animation camera
class EnterComputerManager : public Component {
    BL_COMPONENT(EnterComputerManager)
public:
    static inline EnterComputerManager* Instance = nullptr;

    std::vector<Ref<Outline>> useComputerOutlines; // switched off on entering
    Ref<GameObject> mainCamera;
    Ref<GameObject> computerAnimCamera;  // its Animator's bool "enter" plays sitting down / standing up
    Ref<GameObject> computerCamera;
    bool enterComputer = false;          // from taking the seat until standing up begins
    bool enterComputerCompleted = false; // from the computer camera going live until standing up ends
    Ref<GameObject> computerZoomSC; // active while seated and while the computer runs
    Ref<GameObject> AllSpawnPositions; // the hold points of carried items, hidden while seated
    Ref<GameObject> crosshair;
    Ref<PlayerRaycast> playerRay;
    Ref<Animator> hudPanel; // bool "open"
    Ref<GameObject> mobileControlPanel;

    // Starts taking the seat: the player is held still from now on.
    void EnterComputer();
    // Starts standing up.
    void ExitComputer();
    // The seating animation is over: the monitor's camera takes over.
    void openComputerCamera();
    // The stand-up animation is over: the player's own view and controls come back.
    void exitComputerCamera();

    void awake() override;
    void start() override;
    ~EnterComputerManager() override;

private:
    Routine entering();
};

} // namespace bl
