#pragma once

namespace bl {

class ComponentRegistry;

// Adds every interface widget class (and the canvas) to the registry, so scene files may name them.
void registerUiComponents(ComponentRegistry& registry);

} // namespace bl
