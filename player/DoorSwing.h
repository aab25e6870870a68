#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Animator;

// Swings a door leaf about its hinge as its animation's bool "open" says, so that an open doorway
// lets people through (the animation itself only keeps state). The leaf keeps its collider, so the
// interaction ray can still find an open door and close it.
class DoorSwing : public Component {
    BL_COMPONENT(DoorSwing)
public:
    Ref<Animator> anim;  // bool "open"; none: the first Animator on the door
    Vec3 hinge{-0.6f, 0, 0};   // the hinge line's point, in the leaf's own space
    float openAngle = 90;      // degrees about the vertical when fully open (negative swings the other way)
    float swingSpeed = 180;    // degrees per second
    float angle = 0;           // the current opening

    void awake() override;
    void update() override;

private:
    void apply();

    Vec3 closedPosition_{};
    Quat closedRotation_{};
};

} // namespace bl
