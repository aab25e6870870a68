#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;
class GameObject;

// The lock of a room not yet rented: a barrier across its door and a warning sign that pops up
// while the player is near (within 3 m, measured along the floor). Once `lockOpen` is set the
// barrier and the lock are gone for the rest of the scene.
class DangerLock : public Component {
    BL_COMPONENT(DangerLock)
public:
    static constexpr float kNear = 3;
    static constexpr double kOpening = 1.3; // the sign's opening, after which it may close
    static constexpr double kClosing = 1.5; // the sign's closing, after which it hides

    Ref<GameObject> player;
    float dist = 0;
    bool lockOpen = false;
    Ref<GameObject> dangerCollider;
    Ref<Animator> dangerSFXFirst;
    bool _activeCompleted = false;
    Ref<GameObject> _dangersfxfirst;

    void awake() override;
    void update() override;

private:
    Routine completeOpening();
    Routine hideSign();
};

} // namespace bl
