/*
 * Works out the seating camera's pose afresh each frame from how far the Animator's current state
 * has played. progress turns the state's time into a share of the way, and place blends position
 * and rotation by it. Both end views are read every time, so the path follows them if they move.
 */
#include "player/ComputerSeatMotion.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ComputerSeatMotion)

void ComputerSeatMotion::describe(TypeBuilder<ComputerSeatMotion>& t) {
    t.field("standView", &ComputerSeatMotion::standView);
    t.field("seatView", &ComputerSeatMotion::seatView);
    t.field("animator", &ComputerSeatMotion::animator);
    t.field("sitState", &ComputerSeatMotion::sitState);
    t.field("standState", &ComputerSeatMotion::standState);
}

void ComputerSeatMotion::awake() {
    if (!animator) animator = getComponent<Animator>();
}

// Placed as soon as it is shown, so the first frame drawn through it is already on the path.
void ComputerSeatMotion::onEnable() { place(); }

void ComputerSeatMotion::lateUpdate() { place(); }

float ComputerSeatMotion::progress() const {
    if (!animator) return 0;
    const std::string state = animator->currentState();
    const bool sitting = state == sitState;
    if (!sitting && state != standState) return 0;
    float length = 0;
    for (const auto& s : animator->states)
        if (s.name == state) length = static_cast<float>(s.length);
    // A state with no listed length counts as finished, which puts the camera at that move's end.
    const float t = length > 0 ? std::clamp(animator->stateTime() / length, 0.0f, 1.0f) : 1.0f;
    // Eased at both ends, as a body settles into a chair.
    const float eased = t * t * (3 - 2 * t);
    // A quarter of the way through, eased is 0.0625 * 2.5, about 0.16: sitting down gives 0.16,
    // standing up 0.84.
    return sitting ? eased : 1 - eased;
}

void ComputerSeatMotion::place() {
    if (!standView || !seatView) return;
    const float k = progress();
    const Transform& from = standView->transform();
    const Transform& to = seatView->transform();
    transform().setPosition(Vec3::lerp(from.position(), to.position(), k));
    transform().setRotation(Quat::slerp(from.rotation(), to.rotation(), k));
}

} // namespace bl
