#pragma once

namespace bl {

class ComponentRegistry;

// Adds the navigation component classes (NavMeshSurface, NavMeshAgent) that scene files may name.
void registerNavigationComponents(ComponentRegistry& registry);

} // namespace bl
