/*
 * Hands the registry the component classes of the equipment subsystem in a single call, so the
 * code that sets up the registry needs none of their headers.
 */
#include "equipment/EquipmentComponents.h"

#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/Chair.h"
#include "equipment/CheckCafeComputers.h"
#include "equipment/ComputerGenerator.h"
#include "equipment/Computers.h"
#include "equipment/ConsoleController.h"
#include "equipment/Cooler.h"
#include "equipment/KitchenLockerOpener.h"
#include "equipment/CoolingSystem.h"
#include "equipment/GameConsoleNameSetter.h"
#include "equipment/GameConsoleTriggerBoxCollider.h"
#include "equipment/HelperCanvas.h"
#include "equipment/TableController.h"
#include "equipment/TableNameSetter.h"
#include "equipment/TableNeededItemsManager.h"
#include "equipment/TriggerBoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

// Each add names a concrete class, which is why its full header is included above. SeatedCustomer,
// though a component as well, is absent because it is abstract: its sessionLeft and OrderDelivered
// are pure virtual, and the customer's own class supplies them. The set holds devices, tables,
// their trigger volumes and the managers that name them.
void registerEquipmentComponents(ComponentRegistry& registry) {
    registry.add<Cooler>();
    registry.add<KitchenLockerOpener>();
    registry.add<CoolingSystem>();
    registry.add<ArcadeMachine>();
    registry.add<ArcadeNameSetter>();
    registry.add<TableController>();
    registry.add<TriggerBoxCollider>();
    registry.add<HelperCanvas>();
    registry.add<TableNameSetter>();
    registry.add<TableNeededItemsManager>();
    registry.add<Chair>();
    registry.add<Computers>();
    registry.add<ComputerGenerator>();
    registry.add<CheckCafeComputers>();
    registry.add<GameConsoleNameSetter>();
    registry.add<ConsoleController>();
    registry.add<GameConsoleTriggerBoxCollider>();
}

} // namespace bl
