#include "equipment/ConsoleController.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ConsoleController)

void ConsoleController::describe(TypeBuilder<ConsoleController>& t) {
    t.field("computerStars", &ConsoleController::computerStars);
    t.field("readyForUse", &ConsoleController::readyForUse);
    t.field("computerName", &ConsoleController::computerName);
    t.field("reserved", &ConsoleController::reserved);
    t.field("neededItems", &ConsoleController::neededItems);
    t.field("remoteControllerName", &ConsoleController::remoteControllerName);
    t.operation("RemoteControllerLayerCantSee", &ConsoleController::RemoteControllerLayerCantSee);
    t.operation("RemoteControllerLayerNormal", &ConsoleController::RemoteControllerLayerNormal);
}

// Filled in with the console corners.
void ConsoleController::RemoteControllerLayerCantSee() {}
void ConsoleController::RemoteControllerLayerNormal() {}

} // namespace bl
