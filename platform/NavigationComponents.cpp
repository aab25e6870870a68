/*
 * Adds the navigation mesh surface and agent types to the registry that the caller passes in.
 */
#include "platform/NavigationComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/NavMeshAgent.h"
#include "platform/NavMeshSurface.h"

namespace bl {

void registerNavigationComponents(ComponentRegistry& registry) {
    registry.add<NavMeshSurface>();
    registry.add<NavMeshAgent>();
}

} // namespace bl
