#include "player/PlayerMotorFunction.h"

#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(PlayerMotorFunction)

void PlayerMotorFunction::describe(TypeBuilder<PlayerMotorFunction>& t) {
    t.field("freezed", &PlayerMotorFunction::freezed);
    t.operation("Freeze", &PlayerMotorFunction::Freeze);
    t.operation("Defrost", &PlayerMotorFunction::Defrost);
}

void PlayerMotorFunction::awake() { Instance = this; }

PlayerMotorFunction::~PlayerMotorFunction() {
    if (Instance == this) Instance = nullptr;
}

void PlayerMotorFunction::Freeze() { freezed = true; }
void PlayerMotorFunction::Defrost() { freezed = false; }

} // namespace bl
