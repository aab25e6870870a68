/*
 * Turns view input into a heading on this object and a pitch on its first child. Each late update
 * moves the wanted angles by the input, lets the current angles follow them and writes the
 * rotations. start must first find the child and take over the scene's pose, while TurnTo sets
 * wanted and current angles together. Run and sway requests pass to the companions and do nothing
 * where none is set.
 */
#include "player/CameraController.h"

#include <algorithm>

#include "frontend/GameTipsManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Slider.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/CamerZoom.h"
#include "player/CameraInputData.h"
#include "player/CameraSwaying.h"
#include "player/Lerp.h"

namespace bl {

namespace {
// Euler degrees in [0, 360) as signed angles in [-180, 180).
float signedAngle(float degrees) { return degrees >= 180 ? degrees - 360 : degrees; }
} // namespace

BL_DEFINE_TYPE(CameraController)

void CameraController::describe(TypeBuilder<CameraController>& t) {
    t.field("myGameTips", &CameraController::myGameTips);
    t.field("camInputData", &CameraController::camInputData);
    t.field("cameraZoom", &CameraController::cameraZoom);
    t.field("cameraSway", &CameraController::cameraSway);
    t.field("sensitivity", &CameraController::sensitivity);
    t.field("smoothAmount", &CameraController::smoothAmount);
    t.field("lookAngleMinMax", &CameraController::lookAngleMinMax);
    t.field("m_yaw", &CameraController::m_yaw);
    t.field("m_pitch", &CameraController::m_pitch);
    t.field("m_desiredYaw", &CameraController::m_desiredYaw);
    t.field("m_desiredPitch", &CameraController::m_desiredPitch);
    t.field("m_cam", &CameraController::m_cam);
    t.operation("ChangeRunFOV", &CameraController::ChangeRunFOV);
    t.operation("TurnTo", &CameraController::TurnTo);
}

void CameraController::start() {
    m_pitchTranform = transform().childCount() > 0 ? transform().child(0) : nullptr;
    if (!m_cam && m_pitchTranform) m_cam = m_pitchTranform->gameObject().getComponentInChildren<Camera>(true);
    // Start from the pose the scene gave.
    m_yaw = m_desiredYaw = signedAngle(transform().eulerAngles().y);
    // Signed, because the limits are: a tilt of 350 degrees is read as -10, where an unsigned 350
    // would be clamped to 80 and throw the view down.
    m_pitch = m_desiredPitch = m_pitchTranform ? signedAngle(m_pitchTranform->localEulerAngles().x) : 0.0f;
}

void CameraController::lateUpdate() {
    const float dt = static_cast<float>(engine().time().deltaTime);
    float setting = 1;
    // The scene's pause menu when none is named.
    const GameTipsManager* tips = myGameTips ? myGameTips.get() : GameTipsManager::Instance;
    if (tips && tips->mySensivitySlider) setting = tips->mySensivitySlider->value();
    const Vec2 input = camInputData ? camInputData->m_inputVector : Vec2{};

    // The heading is not wrapped, so passing 360 goes on to 361 and the smoothing need not run
    // back through a full turn. An input of 0.1 at sensitivity 1800, setting 1 and 1/60 s adds 3
    // degrees.
    m_desiredYaw += input.x * sensitivity.x * dt * setting;
    m_desiredPitch -= input.y * sensitivity.y * dt * setting;
    // Limiting the wanted pitch keeps input from piling up past the limit, so a reversal acts at
    // once.
    m_desiredPitch = std::clamp(m_desiredPitch, lookAngleMinMax.x, lookAngleMinMax.y);

    m_yaw = lerp::towards(m_yaw, m_desiredYaw, smoothAmount.x * dt);
    m_pitch = lerp::towards(m_pitch, m_desiredPitch, smoothAmount.y * dt);
    apply();
}

void CameraController::apply() {
    transform().setRotation(Quat::euler(0, m_yaw, 0));
    if (m_pitchTranform) {
        // The roll belongs to the sideways lean, which sets it on the same object earlier in the frame.
        const float roll = m_pitchTranform->localEulerAngles().z;
        m_pitchTranform->setLocalRotation(Quat::euler(m_pitch, 0, roll));
    }
}

void CameraController::TurnTo(float yaw, float pitch) {
    // Both pairs are set, or the next late update would glide back to the old wanted angles.
    m_yaw = m_desiredYaw = yaw;
    m_pitch = m_desiredPitch = std::clamp(pitch, lookAngleMinMax.x, lookAngleMinMax.y);
    // start may not have run yet, and apply needs the child.
    if (!m_pitchTranform && transform().childCount() > 0) m_pitchTranform = transform().child(0);
    apply();
}

void CameraController::ChangeRunFOV(bool returning) {
    if (cameraZoom) cameraZoom->ChangeRunFOV(returning);
}

void CameraController::HandleSway(Vec3 inputVector, float rawXInput) {
    if (cameraSway) cameraSway->SwayPlayer(inputVector, rawXInput);
}

} // namespace bl
