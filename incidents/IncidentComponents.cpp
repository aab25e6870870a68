/*
 * Registers three component classes with the registry passed in, which takes each as a template
 * argument and so needs its header.
 */
#include "incidents/IncidentComponents.h"

#include "incidents/DeadPeopleSpawnPositions.h"
#include "incidents/Stripper.h"
#include "incidents/StripperManager.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

void registerIncidentComponents(ComponentRegistry& registry) {
    registry.add<DeadPeopleSpawnPositions>();
    registry.add<Stripper>();
    registry.add<StripperManager>();
}

} // namespace bl
