#pragma once

namespace bl {

class ComponentRegistry;

// Adds the clock's, the door sign's and the light switches' component classes to the registry.
void registerTimeComponents(ComponentRegistry& registry);

} // namespace bl
