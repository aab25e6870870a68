// The game folders stand in one order, bottom to top:
//   core, frontend, player, time, desktop, equipment, customers, incidents
// (platform/ below them all, app/ above). A folder includes only itself, the folders below it and
// platform/. Where a rule makes a lower folder call a higher one, the lower folder owns a registry
// with its fixed order and the higher one fills it; this file is the one place that calls each
// folder's registration, bottom to top.
#include "app/GameRegistry.h"

#include "core/CoreComponents.h"
#include "customers/CustomerComponents.h"
#include "customers/CustomerRules.h"
#include "desktop/DesktopComponents.h"
#include "desktop/DesktopRules.h"
#include "equipment/EquipmentComponents.h"
#include "equipment/EquipmentRules.h"
#include "frontend/FrontendComponents.h"
#include "incidents/IncidentComponents.h"
#include "player/ItemCatalogue.h"
#include "incidents/IncidentRules.h"
#include "player/PlayerComponents.h"
#include "player/PlayerRules.h"
#include "time/TimeComponents.h"
#include "time/TimeRules.h"

namespace bl {

void registerGameComponents(ComponentRegistry& registry) {
    registerCoreComponents(registry);
    registerTimeComponents(registry);
    registerPlayerComponents(registry);
    registerDesktopComponents(registry);
    registerFrontendComponents(registry);
    registerEquipmentComponents(registry);
    registerCustomerComponents(registry);
    registerIncidentComponents(registry);
}

void registerGameRules(Engine& engine) {
    // core and frontend fill nothing: nothing lies below them that calls up.
    registerPlayerRules(engine);
    registerTimeRules(engine);
    registerDesktopRules(engine);
    registerEquipmentRules(engine);
    registerCustomerRules(engine);
    registerIncidentRules(engine);
}

std::unique_ptr<Engine> makeGameEngine(EngineConfig config) {
    auto engine = std::make_unique<Engine>(std::move(config));
    registerGameComponents(engine->registry());
    registerGameRules(*engine);
    // A broken catalogue stops the game here, before any scene is loaded, with the file and entry named.
    ItemCatalogue::check(*engine);
    return engine;
}

} // namespace bl
