#pragma once
#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/time/Routine.h"
#include "platform/scene/Vec3.h"
#include "player/AnimationCurve.h"
#include "player/HeadBob.h"
#include "player/Vec2.h"

namespace bl {

class CameraController;
class CharacterController;
class HeadBobData;
class MovementInputData;
class Transform;

// Moves the player's body with its character controller: smoothed input, direction and speed; walking,
// running (only while moving roughly the way the body faces), slower backwards and sideways; gravity,
// jumps, the ground and wall probes; and it drives the view's bob, landing dip, run field of view and
// sideways lean. The view object is the CameraController below the body, which the body turns towards.
class FirstPersonController : public Component {
    BL_COMPONENT(FirstPersonController)
public:
    // Speeds, units per second.
    float walkSpeed = 2;
    float runSpeed = 3;
    float jumpSpeed = 5;
    float moveBackwardsSpeedPercent = 0.5f;
    float moveSideSpeedPercent = 0.75f;
    float canRunThreshold = 0.8f; // least cosine between facing and moving for running
    AnimationCurve runTransitionCurve = AnimationCurve::easeInOut();

    // Crouching is carried as settings; nothing starts a crouch.
    float crouchSpeed = 1;
    float crouchPercent = 0.6f;
    float crouchTransitionDuration = 1;
    AnimationCurve crouchTransitionCurve = AnimationCurve::easeInOut();

    // The view's dip on landing.
    float lowLandAmount = 0.1f;
    float highLandAmount = 0.6f;
    float landTimer = 0.5f;    // seconds in the air above which a landing is a long one
    float landDuration = 1;
    AnimationCurve landCurve = AnimationCurve::easeInOut();

    float gravityMultiplier = 2.5f;
    float stickToGroundForce = 5;

    std::uint32_t groundLayer = LayerMask::all;
    float rayLength = 0.1f;
    float raySphereRadius = 0.1f;
    std::uint32_t obstacleLayers = LayerMask::all;
    float rayObstacleLength = 0.1f;
    float rayObstacleSphereRadius = 0.1f;

    float smoothRotateSpeed = 5;
    float smoothInputSpeed = 5;
    float smoothVelocitySpeed = 5;
    float smoothFinalDirectionSpeed = 5;
    float smoothHeadBobSpeed = 5;
    float smoothInputMagnitudeSpeed = 5;
    bool experimental = false; // scale the movement by the smoothed input's length

    Ref<MovementInputData> movementInputData;
    Ref<HeadBobData> headBobData;

    // State.
    Vec2 m_smoothInputVector;
    Vec3 m_finalMoveDir{};
    Vec3 m_smoothFinalMoveDir{};
    Vec3 m_finalMoveVector{};
    float m_currentSpeed = 0;
    float m_smoothCurrentSpeed = 0;
    float m_finalSmoothCurrentSpeed = 0;
    float m_walkRunSpeedDifference = 0;
    float m_finalRayLength = 0;
    bool m_hitWall = false;
    bool m_isGrounded = false;
    bool m_previouslyGrounded = false;
    float m_initHeight = 0;
    Vec3 m_initCenter{};
    float m_initCamHeight = 0;
    bool m_duringRunAnimation = false;
    float m_inAirTimer = 0;
    float m_inputVectorMagnitude = 0;
    float m_smoothInputVectorMagnitude = 0;
    RaycastHit m_hitInfo{};

    // Running is allowed while the body faces within the run threshold of where it moves.
    bool CanRun() const;
    const HeadBob& headBob() const { return m_headBob; }
    CameraController* cameraController() const { return m_cameraController; }
    CharacterController* characterController() const { return m_characterController; }

    void start() override;
    void update() override;

private:
    void RotateTowardsCamera(float dt);
    void CheckIfGrounded();
    void CheckIfWall();
    void SmoothInput(float dt);
    void SmoothSpeed(float dt);
    void SmoothDir(float dt);
    void SmoothInputMagnitude(float dt);
    void CalculateMovementDirection();
    void CalculateSpeed();
    void CalculateFinalMovement();
    void HandleHeadBob(float dt);
    void HandleRunFOV();
    void HandleCameraSway();
    void HandleLanding();
    void ApplyGravity(float dt);
    Routine LandingRoutine();
    void adoptOutsideTurn();
    bool standingStill() const;

    Ref<CharacterController> m_characterController;
    Ref<CameraController> m_cameraController;
    Ref<Transform> m_yawTransform; // the view object
    HeadBob m_headBob;
    RoutineId m_LandRoutine = 0;
    Quat m_lastRotation{};               // the body's rotation as this component last left it
    bool m_rotationKnown = false;
    // Standing still: the ground probe and the capsule's move are skipped, and re-run only every
    // kStillRecheckFrames frames in case something moved under or into the body.
    static constexpr int kStillRecheckFrames = 10;
    int m_stillFrames = 0;
    Vec3 m_lastMovedPosition{};
};

} // namespace bl
