/*
 * Walks, runs and jumps the player's body, and moves the view along with it. Each frame turns the
 * body towards the camera, probes for ground and walls, smooths input, speed and direction, and
 * builds m_finalMoveVector, which the CharacterController then carries out. The smoothing runs
 * before the new targets are calculated, so it chases those of the frame before. Head bob, field
 * of view, sway and the landing dip read the same results. x and z of the move vector are rebuilt
 * every frame, while y carries the vertical speed from one frame to the next.
 */
#include "player/FirstPersonController.h"

#include "platform/physics/CharacterController.h"
#include "platform/scene/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/CameraController.h"
#include "player/HeadBobData.h"
#include "player/Lerp.h"
#include "player/MovementInputData.h"

namespace bl {

BL_DEFINE_TYPE(FirstPersonController)

void FirstPersonController::describe(TypeBuilder<FirstPersonController>& t) {
    using F = FirstPersonController;
    t.field("walkSpeed", &F::walkSpeed);
    t.field("runSpeed", &F::runSpeed);
    t.field("jumpSpeed", &F::jumpSpeed);
    t.field("moveBackwardsSpeedPercent", &F::moveBackwardsSpeedPercent);
    t.field("moveSideSpeedPercent", &F::moveSideSpeedPercent);
    t.field("canRunThreshold", &F::canRunThreshold);
    t.field("runTransitionCurve", &F::runTransitionCurve);
    t.field("crouchSpeed", &F::crouchSpeed);
    t.field("crouchPercent", &F::crouchPercent);
    t.field("crouchTransitionDuration", &F::crouchTransitionDuration);
    t.field("crouchTransitionCurve", &F::crouchTransitionCurve);
    t.field("lowLandAmount", &F::lowLandAmount);
    t.field("highLandAmount", &F::highLandAmount);
    t.field("landTimer", &F::landTimer);
    t.field("landDuration", &F::landDuration);
    t.field("landCurve", &F::landCurve);
    t.field("gravityMultiplier", &F::gravityMultiplier);
    t.field("stickToGroundForce", &F::stickToGroundForce);
    t.field("groundLayer", &F::groundLayer);
    t.field("rayLength", &F::rayLength);
    t.field("raySphereRadius", &F::raySphereRadius);
    t.field("obstacleLayers", &F::obstacleLayers);
    t.field("rayObstacleLength", &F::rayObstacleLength);
    t.field("rayObstacleSphereRadius", &F::rayObstacleSphereRadius);
    t.field("smoothRotateSpeed", &F::smoothRotateSpeed);
    t.field("smoothInputSpeed", &F::smoothInputSpeed);
    t.field("smoothVelocitySpeed", &F::smoothVelocitySpeed);
    t.field("smoothFinalDirectionSpeed", &F::smoothFinalDirectionSpeed);
    t.field("smoothHeadBobSpeed", &F::smoothHeadBobSpeed);
    t.field("smoothInputMagnitudeSpeed", &F::smoothInputMagnitudeSpeed);
    t.field("experimental", &F::experimental);
    t.field("movementInputData", &F::movementInputData);
    t.field("headBobData", &F::headBobData);
    t.field("m_smoothInputVector", &F::m_smoothInputVector);
    t.field("m_finalMoveDir", &F::m_finalMoveDir);
    t.field("m_smoothFinalMoveDir", &F::m_smoothFinalMoveDir);
    t.field("m_finalMoveVector", &F::m_finalMoveVector);
    t.field("m_currentSpeed", &F::m_currentSpeed);
    t.field("m_smoothCurrentSpeed", &F::m_smoothCurrentSpeed);
    t.field("m_finalSmoothCurrentSpeed", &F::m_finalSmoothCurrentSpeed);
    t.field("m_walkRunSpeedDifference", &F::m_walkRunSpeedDifference);
    t.field("m_finalRayLength", &F::m_finalRayLength);
    t.field("m_hitWall", &F::m_hitWall);
    t.field("m_isGrounded", &F::m_isGrounded);
    t.field("m_previouslyGrounded", &F::m_previouslyGrounded);
    t.field("m_initHeight", &F::m_initHeight);
    t.field("m_initCenter", &F::m_initCenter);
    t.field("m_initCamHeight", &F::m_initCamHeight);
    t.field("m_duringRunAnimation", &F::m_duringRunAnimation);
    t.field("m_inAirTimer", &F::m_inAirTimer);
    t.field("m_inputVectorMagnitude", &F::m_inputVectorMagnitude);
    t.field("m_smoothInputVectorMagnitude", &F::m_smoothInputVectorMagnitude);
}

void FirstPersonController::start() {
    m_characterController = getComponent<CharacterController>();
    m_cameraController = gameObject().getComponentInChildren<CameraController>(true);
    m_yawTransform = m_cameraController ? &m_cameraController->transform() : nullptr;

    if (m_characterController) {
        // The capsule stands on the object's position.
        const float h = m_characterController->height();
        // The skin width lifts the capsule a little off the object's position: height 1.8 and skin
        // 0.08 give a centre at 0.98.
        m_characterController->setCenter({0, h * 0.5f + m_characterController->skinWidth, 0});
        m_initCenter = m_characterController->center();
        m_initHeight = h;
    }
    m_initCamHeight = m_yawTransform ? m_yawTransform->localPosition().y : 0.0f;
    // The ground probe starts at the capsule's centre, so the centre's height is added and
    // rayLength counts from the object's position. A rayLength of 0.1 with a centre at 0.98 makes
    // 1.08.
    m_finalRayLength = rayLength + m_initCenter.y;
    // Starting out as grounded keeps the first frame on the floor from playing a landing dip.
    m_isGrounded = m_previouslyGrounded = true;
    // Taken once here, as are the head bob's percentages; a later change to walkSpeed or runSpeed
    // does not update it.
    m_walkRunSpeedDifference = runSpeed - walkSpeed;
    m_headBob = HeadBob(headBobData, moveBackwardsSpeedPercent, moveSideSpeedPercent);
    m_headBob.m_currentStateHeight = m_initCamHeight;
    m_lastRotation = transform().rotation();
    m_rotationKnown = true;
}

void FirstPersonController::update() {
    if (!m_characterController || !movementInputData) return;
    const float dt = static_cast<float>(engine().time().deltaTime);

    // Must come before RotateTowardsCamera, which would otherwise start pulling the body back to
    // the old heading.
    adoptOutsideTurn();
    RotateTowardsCamera(dt);
    // A body at rest skips the ground probe and the move. After kStillRecheckFrames skipped frames
    // one full frame runs regardless, so a floor that has gone is noticed.
    const bool still = standingStill() && m_stillFrames < kStillRecheckFrames;
    m_stillFrames = still ? m_stillFrames + 1 : 0;
    if (!still) CheckIfGrounded();
    CheckIfWall();
    SmoothInput(dt);
    SmoothSpeed(dt);
    SmoothDir(dt);
    if (experimental) SmoothInputMagnitude(dt);
    CalculateMovementDirection();
    CalculateSpeed();
    CalculateFinalMovement();
    HandleHeadBob(dt);
    HandleRunFOV();
    HandleCameraSway();
    HandleLanding();
    ApplyGravity(dt);
    if (!still) {
        m_characterController->move(m_finalMoveVector * dt);
        // Recorded only after a real move, so standingStill can tell when something else has
        // placed the body.
        m_lastMovedPosition = transform().position();
    }
    // Copied last, because HandleLanding needs the previous frame's value next to this frame's.
    m_previouslyGrounded = m_isGrounded;
    // Taken after this class has turned the body, so its own turning is not mistaken for one from
    // outside.
    m_lastRotation = transform().rotation();
}

// Something outside the movement (a scripted placement) turned the body: the view takes the new
// heading, and the pitch when the turn tilts the body, or it would turn the body straight back. The
// body itself stays level.
void FirstPersonController::adoptOutsideTurn() {
    const Quat now = transform().rotation();
    if (!m_rotationKnown || !m_cameraController || Quat::angle(now, m_lastRotation) <= 0.01f) return;
    // Brings angles from 180 up into the negative range: 350 becomes -10, so a slight tilt is not
    // passed on as nearly a full turn.
    auto signedAngle = [](float d) { return d >= 180 ? d - 360 : d; };
    const Vec3 e = now.eulerAngles();
    transform().setRotation(Quat::euler(0, e.y, 0));
    m_cameraController->TurnTo(signedAngle(e.y), signedAngle(e.x));
}

// No input, on the ground, the last move went nowhere, nothing placed the body elsewhere since,
// and what is left of the smoothed movement would carry it less than a hair this frame.
bool FirstPersonController::standingStill() const {
    const MovementInputData& in = *movementInputData;
    if (in.HasInput() || in.m_jumpClicked) return false;
    if (!m_isGrounded || !m_previouslyGrounded || !m_characterController->isGrounded()) return false;
    // Squared lengths are compared, which spares a root: 1e-8 stands for a speed of 0.0001, and
    // the 1e-10 below for 0.00001.
    if (Vec3::dot(m_characterController->velocity(), m_characterController->velocity()) > 1e-8f) return false;
    if (transform().position() != m_lastMovedPosition) return false;
    const Vec3 carry = m_smoothFinalMoveDir * m_finalSmoothCurrentSpeed;
    return Vec3::dot(carry, carry) < 1e-10f;
}

void FirstPersonController::RotateTowardsCamera(float dt) {
    if (!m_yawTransform) return;
    transform().setRotation(Quat::slerp(transform().rotation(), m_yawTransform->rotation(), lerp::clamp01(dt * smoothRotateSpeed)));
}

void FirstPersonController::CheckIfGrounded() {
    const Vec3 origin = transform().position() + m_characterController->center();
    auto hit = PhysicsWorld::of(scene()).sphereCast(origin, raySphereRadius, Vec3{0, -1, 0}, m_finalRayLength, groundLayer);
    m_isGrounded = hit.has_value();
    // On a miss the old hit stays, so its normal may be used only while m_isGrounded is true.
    if (hit) m_hitInfo = *hit;
}

// Looks along the smoothed direction of travel, and reports no wall without input or direction.
// The result calms the head bob and ends the run view; it does not stop the body, which is left to
// the CharacterController.
void FirstPersonController::CheckIfWall() {
    m_hitWall = false;
    const Vec3 dir = m_smoothFinalMoveDir.normalized();
    if (!movementInputData->HasInput() || dir == Vec3{}) return;
    const Vec3 origin = transform().position() + m_characterController->center();
    m_hitWall = PhysicsWorld::of(scene())
                    .sphereCast(origin, rayObstacleSphereRadius, dir, rayObstacleLength, obstacleLayers)
                    .has_value();
}

void FirstPersonController::SmoothInput(float dt) {
    // Normalized so that a diagonal is no faster than a straight line: (1, 1) becomes about (0.71,
    // 0.71).
    const Vec2 target = movementInputData->m_inputVector.normalized();
    m_smoothInputVector = Vec2::lerp(m_smoothInputVector, target, lerp::clamp01(dt * smoothInputSpeed));
}

void FirstPersonController::SmoothSpeed(float dt) {
    m_smoothCurrentSpeed = lerp::towards(m_smoothCurrentSpeed, m_currentSpeed, dt * smoothVelocitySpeed);
    if (movementInputData->m_isRunning && CanRun()) {
        const float walkRun = lerp::inverse(walkSpeed, runSpeed, m_smoothCurrentSpeed);
        // The curve reshapes the change from walking to running. With walk 2, run 6 and a smoothed
        // speed of 4, the share is 0.5; a curve value of 0.5 gives 0.5 * 4 + 2 = 4, and a value of
        // 0.25 gives 3.
        m_finalSmoothCurrentSpeed = runTransitionCurve.evaluate(walkRun) * m_walkRunSpeedDifference + walkSpeed;
    } else {
        m_finalSmoothCurrentSpeed = m_smoothCurrentSpeed;
    }
}

void FirstPersonController::SmoothDir(float dt) {
    m_smoothFinalMoveDir = lerp::towards(m_smoothFinalMoveDir, m_finalMoveDir, dt * smoothFinalDirectionSpeed);
}

void FirstPersonController::SmoothInputMagnitude(float dt) {
    // The length of a normalized vector is 1 with input and 0 without, so this fades the movement
    // in and out.
    m_inputVectorMagnitude = movementInputData->m_inputVector.normalized().length();
    m_smoothInputVectorMagnitude =
        lerp::towards(m_smoothInputVectorMagnitude, m_inputVectorMagnitude, dt * smoothInputMagnitudeSpeed);
}

void FirstPersonController::CalculateMovementDirection() {
    Vec3 dir = transform().forward() * m_smoothInputVector.y + transform().right() * m_smoothInputVector.x;
    if (m_isGrounded) {
        // Along the slope the body stands on.
        const Vec3 n = m_hitInfo.normal.normalized();
        // Takes away the part of the direction that points into or out of the ground. Heading (0,
        // 0, 1) up a slope with normal (0, 0.8, -0.6) gives (0, 0.48, 0.64), which has length 0.8,
        // so the climb is also slower.
        dir = dir - n * Vec3::dot(dir, n);
    }
    m_finalMoveDir = dir;
}

void FirstPersonController::CalculateSpeed() {
    const MovementInputData& in = *movementInputData;
    m_currentSpeed = in.m_isRunning && CanRun() ? runSpeed : walkSpeed;
    // Zeroed before the percentages, which then leave it at zero.
    if (!in.HasInput()) m_currentSpeed = 0;
    if (in.m_inputVector.y == -1.0f) m_currentSpeed *= moveBackwardsSpeedPercent;
    // Applies to purely sideways input: walking at 2 with a percentage of 0.75 gives 1.5, while a
    // forward diagonal keeps its full speed.
    if (in.m_inputVector.x != 0.0f && in.m_inputVector.y == 0.0f) m_currentSpeed *= moveSideSpeedPercent;
}

void FirstPersonController::CalculateFinalMovement() {
    const float magnitude = experimental ? m_smoothInputVectorMagnitude : 1.0f;
    const Vec3 v = m_smoothFinalMoveDir * m_finalSmoothCurrentSpeed * magnitude;
    // Replaced rather than added to, unlike y, where ApplyGravity builds up the falling speed over
    // many frames.
    m_finalMoveVector.x = v.x;
    m_finalMoveVector.z = v.z;
    if (m_characterController->isGrounded()) m_finalMoveVector.y += v.y;
}

// Eases the view towards its resting height, plus the bob's offset while the player walks freely
// on the ground. The bob is reset once when that ends, not on every idle frame.
void FirstPersonController::HandleHeadBob(float dt) {
    if (!m_yawTransform) return;
    const MovementInputData& in = *movementInputData;
    const Vec3 rest{0, m_headBob.m_currentStateHeight, 0};
    if (in.HasInput() && m_isGrounded && !m_hitWall) {
        m_headBob.ScrollHeadBob(in.m_isRunning && CanRun(), in.m_inputVector.x, in.m_inputVector.y, dt);
        m_yawTransform->setLocalPosition(
            lerp::towards(m_yawTransform->localPosition(), rest + m_headBob.m_finalOffset, dt * smoothHeadBobSpeed));
    } else {
        if (!m_headBob.m_resetted) m_headBob.ResetHeadBob();
        m_yawTransform->setLocalPosition(lerp::towards(m_yawTransform->localPosition(), rest, dt * smoothHeadBobSpeed));
    }
}

void FirstPersonController::HandleRunFOV() {
    if (!m_cameraController) return;
    const MovementInputData& in = *movementInputData;
    if (in.HasInput() && m_isGrounded && !m_hitWall) {
        if (in.m_runClicked && CanRun()) {
            m_duringRunAnimation = true;
            m_cameraController->ChangeRunFOV(false);
        }
        // Covers a run key already held when running becomes possible, such as after leaving a
        // wall. m_duringRunAnimation keeps this from starting the change again each frame.
        if (in.m_isRunning && CanRun() && !m_duringRunAnimation) {
            m_duringRunAnimation = true;
            m_cameraController->ChangeRunFOV(false);
        }
    }
    // The flag also guards the way back, so the normal view is asked for once per run.
    if ((in.m_runReleased || !in.HasInput() || m_hitWall) && m_duringRunAnimation) {
        m_duringRunAnimation = false;
        m_cameraController->ChangeRunFOV(true);
    }
}

void FirstPersonController::HandleCameraSway() {
    if (!m_cameraController) return;
    m_cameraController->HandleSway({m_smoothInputVector.x, m_smoothInputVector.y, 0}, movementInputData->m_inputVector.x);
}

void FirstPersonController::HandleLanding() {
    if (!m_previouslyGrounded && m_isGrounded && m_yawTransform) {
        // A dip still playing is stopped first, or two routines would both set the view's height.
        if (m_LandRoutine) stopRoutine(m_LandRoutine);
        m_LandRoutine = startRoutine(LandingRoutine());
    }
}

void FirstPersonController::ApplyGravity(float dt) {
    if (m_characterController->isGrounded()) {
        m_inAirTimer = 0;
        // A constant push downwards keeps the body in contact with the ground, and replaces
        // whatever falling speed had built up. A jump overrides it just below.
        m_finalMoveVector.y = -stickToGroundForce;
        if (movementInputData->m_jumpClicked && !movementInputData->m_isCrouching) {
            m_finalMoveVector.y = jumpSpeed;
            m_previouslyGrounded = true;
            m_isGrounded = false;
        }
    } else {
        m_inAirTimer += dt;
        // Adds to the speed, which update multiplies by the frame time again to get a distance.
        // With gravity -9.81, a multiplier of 2 and a frame of 0.02 s, y drops by about 0.39 each
        // frame.
        m_finalMoveVector += PhysicsWorld::of(scene()).gravity() * gravityMultiplier * dt;
    }
}

// Runs after the frame's movement step, so that during a landing it decides the view's height.
Routine FirstPersonController::LandingRoutine() {
    // A fall longer than landTimer gets the high amount, a shorter one the low.
    const float dip = m_inAirTimer > landTimer ? highLandAmount : lowLandAmount;
    Vec3 local = m_yawTransform->localPosition();
    const float startHeight = local.y;
    float progress = 0;
    while (progress < 1) {
        const float dt = static_cast<float>(engine().time().deltaTime);
        // With a landDuration of 0.5 and frames of 0.02 s each step adds 0.04, so the dip lasts
        // about 25 frames. A duration of zero goes straight to the curve's end and avoids the
        // division.
        progress = landDuration > 0 ? progress + dt / landDuration : 1.0f;
        local.y = startHeight + landCurve.evaluate(progress) * dip;
        m_yawTransform->setLocalPosition(local);
        co_await nextFrame();
    }
    // Lets HandleLanding see that no dip is left to stop.
    m_LandRoutine = 0;
}

// Compares the smoothed direction of travel with the body's facing: straight ahead gives 1,
// sideways or no movement 0, backwards -1. A threshold of 0.7 therefore allows running up to about
// 45 degrees off straight ahead.
bool FirstPersonController::CanRun() const {
    const Vec3 dir = m_smoothFinalMoveDir.normalized();
    const bool crouching = movementInputData && movementInputData->m_isCrouching;
    return Vec3::dot(transform().forward(), dir) >= canRunThreshold && !crouching;
}

} // namespace bl
