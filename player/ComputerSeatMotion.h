#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class GameObject;

// Moves the seating camera along with its Animator, which has no curves of its own: while the
// sit-down state plays, the camera glides from the player's view to the seat's view; while the
// stand-up state plays, back again. Outside both it rests at the player's view, where the next
// sit-down begins.
class ComputerSeatMotion : public Component {
    BL_COMPONENT(ComputerSeatMotion)
public:
    Ref<GameObject> standView; // the player's own camera
    Ref<GameObject> seatView;  // the camera on the monitor
    Ref<Animator> animator;    // none: the Animator on this object
    std::string sitState = "SitDown";
    std::string standState = "StandUp";

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    // 0 at the player's view, 1 at the seat's.
    float progress() const;
    void place();
};

} // namespace bl
