/*
 * Switches the player's movement and view components off and on together and keeps freezed in step
 * with them. Other components reach it through Instance, which awake sets, and read freezed to
 * stop their own work.
 */
#include "player/PlayerMotorFunction.h"

#include "platform/scene/TypeBuilder.h"
#include "player/CameraController.h"
#include "player/FirstPersonController.h"

namespace bl {

BL_DEFINE_TYPE(PlayerMotorFunction)

void PlayerMotorFunction::describe(TypeBuilder<PlayerMotorFunction>& t) {
    t.field("playerMotor", &PlayerMotorFunction::playerMotor);
    t.field("cameraMotor", &PlayerMotorFunction::cameraMotor);
    t.field("freezed", &PlayerMotorFunction::freezed);
    t.operation("Freeze", &PlayerMotorFunction::Freeze);
    t.operation("Defrost", &PlayerMotorFunction::Defrost);
}

void PlayerMotorFunction::awake() { Instance = this; }

PlayerMotorFunction::~PlayerMotorFunction() {
    // If a later object's awake has already taken over Instance, destroying this one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void PlayerMotorFunction::Freeze() {
    if (playerMotor) playerMotor->setEnabled(false);
    if (cameraMotor) cameraMotor->setEnabled(false);
    freezed = true;
}

void PlayerMotorFunction::Defrost() {
    if (playerMotor) playerMotor->setEnabled(true);
    if (cameraMotor) cameraMotor->setEnabled(true);
    freezed = false;
}

} // namespace bl
