#pragma once

namespace bl {

class ComponentRegistry;

// Adds the menus' and the sound player's component classes to the registry.
void registerFrontendComponents(ComponentRegistry& registry);

} // namespace bl
