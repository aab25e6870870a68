#pragma once

namespace bl {

class ComponentRegistry;

// Adds the collider, body and character classes to the registry, so scene files may name them.
void registerPhysicsComponents(ComponentRegistry& registry);

} // namespace bl
