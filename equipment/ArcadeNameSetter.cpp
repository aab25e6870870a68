/*
 * Keeps the list of ready arcade machines in step with the two flags on each machine;
 * CheckCafeComputers reads both. Instance is set on awake and given up on destruction.
 */
#include "equipment/ArcadeNameSetter.h"

#include <algorithm>

#include "equipment/ArcadeMachine.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ArcadeNameSetter)

void ArcadeNameSetter::describe(TypeBuilder<ArcadeNameSetter>& t) {
    t.field("readyArcades", &ArcadeNameSetter::readyArcades);
    t.operation("AddReadyArcadeMachine", &ArcadeNameSetter::AddReadyArcadeMachine);
    t.operation("DeleteReadyTable", &ArcadeNameSetter::DeleteReadyTable);
}

void ArcadeNameSetter::awake() { Instance = this; }

ArcadeNameSetter::~ArcadeNameSetter() {
    // Another instance may have taken over the pointer since; that one must stay.
    if (Instance == this) Instance = nullptr;
}

void ArcadeNameSetter::AddReadyArcadeMachine(ArcadeMachine* arcade) {
    dropExpired(readyArcades);
    // A machine already listed is left as it is, so one in play is not marked free again.
    if (!arcade || std::find(readyArcades.begin(), readyArcades.end(), arcade) != readyArcades.end()) return;
    arcade->readyToUse = true;
    arcade->useable = true;
    readyArcades.push_back(arcade);
}

void ArcadeNameSetter::DeleteReadyTable(ArcadeMachine* arcade) {
    if (!arcade) return;
    arcade->readyToUse = false;
    arcade->useable = false;
    std::erase(readyArcades, arcade);
}

} // namespace bl
