#include "player/EnterComputerManager.h"

#include "platform/TypeBuilder.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"

namespace bl {

BL_DEFINE_TYPE(EnterComputerManager)

void EnterComputerManager::describe(TypeBuilder<EnterComputerManager>& t) {
    t.field("playerRay", &EnterComputerManager::playerRay);
    t.field("enterComputer", &EnterComputerManager::enterComputer);
    t.field("enterComputerCompleted", &EnterComputerManager::enterComputerCompleted);
    t.operation("EnterComputer", &EnterComputerManager::EnterComputer);
}

void EnterComputerManager::awake() { Instance = this; }

EnterComputerManager::~EnterComputerManager() {
    if (Instance == this) Instance = nullptr;
}

void EnterComputerManager::EnterComputer() {
    if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Freeze();
    enterComputer = true;
}

} // namespace bl
