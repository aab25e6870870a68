/*
 * Hands the caller's registry the navigation component types, one add call per class, and keeps no
 * state itself.
 */
#include "platform/navigation/NavigationComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"

namespace bl {

void registerNavigationComponents(ComponentRegistry& registry) {
    registry.add<NavMeshSurface>();
    registry.add<NavMeshAgent>();
}

} // namespace bl
