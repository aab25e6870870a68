#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"
#include "player/Vec2.h"

namespace bl {

class Camera;
class CameraInputData;
class CameraSwaying;
class CamerZoom;
class GameTipsManager;
class Transform;

// Turns the player's view from the view input: its own object turns about the vertical axis (heading),
// its first child tilts up and down (pitch, kept within limits). Both follow the wanted angles smoothly.
// Also hands the movement's run field of view and sideways lean on to its companions.
class CameraController : public Component {
    BL_COMPONENT(CameraController)
public:
    Ref<GameTipsManager> myGameTips; // its sensitivity slider scales the turning; none: 1
    Ref<CameraInputData> camInputData;
    Ref<CamerZoom> cameraZoom;
    Ref<CameraSwaying> cameraSway;
    Vec2 sensitivity{1800, 1800};
    Vec2 smoothAmount{15, 15};
    Vec2 lookAngleMinMax{-80, 80}; // pitch limits, degrees; positive looks down

    float m_yaw = 0;
    float m_pitch = 0;
    float m_desiredYaw = 0;
    float m_desiredPitch = 0;
    Ref<Camera> m_cam; // the camera below the pitch child

    void ChangeRunFOV(bool returning);
    void HandleSway(Vec3 inputVector, float rawXInput);
    // Faces the given heading and pitch at once, without smoothing (a scripted placement of the player).
    void TurnTo(float yaw, float pitch);

    // The child that pitches; null before start or without children.
    Transform* pitchTransform() const { return m_pitchTranform; }

    void start() override;
    void lateUpdate() override;

private:
    void apply();

    Ref<Transform> m_pitchTranform;
};

} // namespace bl
