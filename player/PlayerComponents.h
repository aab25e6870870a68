#pragma once

namespace bl {

class ComponentRegistry;

// Adds the player's and the items' component classes to the registry.
void registerPlayerComponents(ComponentRegistry& registry);

} // namespace bl
