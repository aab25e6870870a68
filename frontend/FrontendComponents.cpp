#include "frontend/FrontendComponents.h"

#include "frontend/AudioManager.h"
#include "frontend/LoadingSystem.h"
#include "frontend/MenuGameSettings.h"
#include "frontend/MenuManager.h"
#include "platform/ComponentRegistry.h"

namespace bl {

void registerFrontendComponents(ComponentRegistry& registry) {
    registry.add<AudioManager>();
    registry.add<MenuManager>();
    registry.add<MenuGameSettings>();
    registry.add<LoadingSystem>();
}

} // namespace bl
