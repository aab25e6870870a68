#include "equipment/EquipmentComponents.h"

#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/Cooler.h"
#include "equipment/CoolingSystem.h"
#include "platform/ComponentRegistry.h"

namespace bl {

void registerEquipmentComponents(ComponentRegistry& registry) {
    registry.add<Cooler>();
    registry.add<CoolingSystem>();
    registry.add<ArcadeMachine>();
    registry.add<ArcadeNameSetter>();
}

} // namespace bl
