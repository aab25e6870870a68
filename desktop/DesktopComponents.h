#pragma once

namespace bl {

class ComponentRegistry;

// Adds the in-game computer's component classes to the registry.
void registerDesktopComponents(ComponentRegistry& registry);

} // namespace bl
