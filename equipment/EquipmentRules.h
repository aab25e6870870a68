#pragma once

namespace bl {

class Engine;

// Fills what equipment answers: the item hooks of arcade machines and cooling devices.
void registerEquipmentRules(Engine& engine);

} // namespace bl
