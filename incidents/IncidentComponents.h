#pragma once

namespace bl {

class ComponentRegistry;

// Adds the incidents subsystem's component classes.
void registerIncidentComponents(ComponentRegistry& registry);

} // namespace bl
