#include "app/GameRegistry.h"

#include <filesystem>

#include "core/CoreComponents.h"
#include "customers/CustomerComponents.h"
#include "desktop/DesktopComponents.h"
#include "equipment/EquipmentComponents.h"
#include "frontend/FrontendComponents.h"
#include "incidents/IncidentComponents.h"
#include "player/ItemCatalogue.h"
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
    // A broken catalogue stops the game here, before any scene is loaded, with the file and entry named.
    if (const auto file = ItemCatalogue::fileIn(engine->assetDir()); !engine->assetDir().empty() && std::filesystem::exists(file))
        ItemCatalogue::load(file);
    return engine;
}

} // namespace bl
