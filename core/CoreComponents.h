#pragma once

namespace bl {

class ComponentRegistry;

// Adds the foundation's component classes (translators, the language panel, money and cafe-name
// labels) to the registry, so scene files may name them.
void registerCoreComponents(ComponentRegistry& registry);

} // namespace bl
