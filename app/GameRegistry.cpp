// The game folders stand in one order, bottom to top:
//   core, frontend, player, time, desktop, equipment, customers, incidents
// (platform/ below them all, app/ above). A folder includes only itself, the folders below it and
// platform/. Where a rule makes a lower folder call a higher one, the lower folder owns a registry
// with its fixed order and the higher one fills it; this file is the one place that calls each
// folder's registration, bottom to top.
#include "app/GameRegistry.h"

#include "core/CoreComponents.h"
#include "customers/CustomerComponents.h"
#include "desktop/DesktopComponents.h"
#include "equipment/EquipmentComponents.h"
#include "frontend/FrontendComponents.h"
#include "incidents/IncidentComponents.h"
#include "player/PlayerComponents.h"
#include "time/TimeComponents.h"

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

std::unique_ptr<Engine> makeGameEngine(EngineConfig config) {
    auto engine = std::make_unique<Engine>(std::move(config));
    registerGameComponents(engine->registry());
    return engine;
}

} // namespace bl
