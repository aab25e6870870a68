/*
 * Probes the ground under the feet each frame, then uses the motor's speed to decide whether a
 * step starts and which pose the hands take. Step plays one clip for the ground last found and
 * holds sfx true for the length of the pace's delay, which is what spaces the steps. While the
 * player is frozen the ground is still probed, but no step starts.
 */
#include "player/PlayerFootstepsSfx.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"
#include "player/FirstPersonController.h"
#include "player/ItemMove.h"
#include "player/PlayerMotorFunction.h"

namespace bl {

BL_DEFINE_TYPE(PlayerFootstepsSfx)

void PlayerFootstepsSfx::describe(TypeBuilder<PlayerFootstepsSfx>& t) {
    t.field("footStepsClip", &PlayerFootstepsSfx::footStepsClip);
    t.field("woodfootStepsClip", &PlayerFootstepsSfx::woodfootStepsClip);
    t.field("mySource", &PlayerFootstepsSfx::mySource);
    t.field("playerMotor", &PlayerFootstepsSfx::playerMotor);
    t.field("handAnim", &PlayerFootstepsSfx::handAnim);
    t.field("itemMove", &PlayerFootstepsSfx::itemMove);
    t.field("runDelay", &PlayerFootstepsSfx::runDelay);
    t.field("walkDelay", &PlayerFootstepsSfx::walkDelay);
    t.field("sfx", &PlayerFootstepsSfx::sfx);
    t.field("footRayPos", &PlayerFootstepsSfx::footRayPos);
    t.field("rayLayer", &PlayerFootstepsSfx::rayLayer);
    t.field("footType", &PlayerFootstepsSfx::footType);
}

void PlayerFootstepsSfx::update() {
    if (footRayPos) {
        auto hit = PhysicsWorld::of(scene()).raycast(footRayPos->transform().position(), Vec3{0, -1, 0}, 1.0f, rayLayer);
        // Written on a hit only: with nothing within 1 unit below, the last ground found is kept.
        if (hit && hit->object) footType = hit->object->compareTag("floor") ? "wood" : "asphalt";
    }
    if (PlayerMotorFunction::Instance && PlayerMotorFunction::Instance->freezed) return;
    if (!playerMotor) return;

    const float speed = playerMotor->m_currentSpeed;
    const bool grounded = playerMotor->m_isGrounded;
    // A speed of 2.0 on the ground walks. At 1.2 or 4.0 none of the three branches applies, so the
    // pose stays as it was; below 1.0 the running pose ends.
    if (speed > 1.4f && speed < 3.1f && grounded && !sfx) {
        startRoutine(Step(walkDelay));
        if (handAnim) handAnim->setBool("run", false);
    } else if (speed == 6.0f && grounded && !sfx) {
        startRoutine(Step(runDelay));
        const ItemMove* hands = itemMove ? itemMove.get() : ItemMove::Instance;
        // Hands that carry something do not start the running pose, though the running steps still
        // sound.
        if (handAnim && !(hands && hands->itemMoved)) handAnim->setBool("run", true);
    } else if (speed < 1.0f) {
        if (handAnim) handAnim->setBool("run", false);
    }
}

Routine PlayerFootstepsSfx::Step(float delay) {
    sfx = true;
    if (mySource) {
        // Which clip a step plays is cosmetic: it never shifts the game's stream.
        Random& random = engine().cosmeticRandom();
        if (footType == "asphalt" && !footStepsClip.empty()) {
            // The size is no valid index, so range has to exclude its upper bound: three clips
            // give 0, 1 or 2.
            const auto i = static_cast<std::size_t>(random.range(0, static_cast<int>(footStepsClip.size())));
            mySource->playOneShot(footStepsClip[i], 1.0f);
        } else if (footType == "wood" && !woodfootStepsClip.empty()) {
            const auto i = static_cast<std::size_t>(random.range(0, static_cast<int>(woodfootStepsClip.size())));
            mySource->playOneShot(woodfootStepsClip[i], 0.7f);
        }
    }
    co_await waitSeconds(delay);
    sfx = false;
}

} // namespace bl
