#pragma once

namespace bl {

class ComponentRegistry;

// Adds the equipment subsystem's component classes.
void registerEquipmentComponents(ComponentRegistry& registry);

} // namespace bl
