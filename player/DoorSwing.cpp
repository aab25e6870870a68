/*
 * Moves the door's angle towards open or closed at a steady rate and poses the leaf to match.
 * awake records the closed pose, and apply builds each pose from that record rather than from the
 * last frame, so rounding does not pile up.
 */
#include "player/DoorSwing.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(DoorSwing)

void DoorSwing::describe(TypeBuilder<DoorSwing>& t) {
    t.field("anim", &DoorSwing::anim);
    t.field("hinge", &DoorSwing::hinge);
    t.field("openAngle", &DoorSwing::openAngle);
    t.field("swingSpeed", &DoorSwing::swingSpeed);
    t.field("angle", &DoorSwing::angle);
}

void DoorSwing::awake() {
    if (!anim) anim = getComponent<Animator>();
    closedPosition_ = transform().localPosition();
    closedRotation_ = transform().localRotation();
}

void DoorSwing::update() {
    const float target = anim && anim->getBool("open") ? openAngle : 0.0f;
    if (angle == target) return;
    const float step = swingSpeed * static_cast<float>(engine().time().deltaTime);
    // Lands exactly on the target, which lets the equality test above end the work once the swing
    // is over.
    angle = angle < target ? std::min(angle + step, target) : std::max(angle - step, target);
    apply();
}

void DoorSwing::apply() {
    // Turn about the hinge: the hinge point stays where it is in the parent's space.
    const Vec3 scaledHinge = Vec3::scale(hinge, transform().localScale());
    const Vec3 pivot = closedPosition_ + closedRotation_ * scaledHinge;
    const Quat rotation = closedRotation_ * Quat::euler(0, angle, 0);
    transform().setLocalRotation(rotation);
    // With the closed leaf at the origin, unrotated and unscaled, and the hinge at x -0.6, an
    // angle of 180 puts the leaf at x -1.2: the hinge has not moved.
    transform().setLocalPosition(pivot - rotation * scaledHinge);
}

} // namespace bl
