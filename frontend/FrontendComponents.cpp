/*
 * Puts the front end's component classes into the registry it is handed, in one call that keeps no
 * state of its own.
 */
#include "frontend/FrontendComponents.h"

#include "frontend/AmbianceSoundManager.h"
#include "frontend/AudioManager.h"
#include "frontend/CafeSign.h"
#include "frontend/CameraQuality.h"
#include "frontend/GameTipsManager.h"
#include "frontend/LoadingSystem.h"
#include "frontend/MenuGameSettings.h"
#include "frontend/MenuManager.h"
#include "frontend/TipBox.h"
#include "frontend/TipsManager.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

// HandsView has no line here: it is an abstract interface, implemented by a class outside the
// front end.
void registerFrontendComponents(ComponentRegistry& registry) {
    registry.add<AudioManager>();
    registry.add<MenuManager>();
    registry.add<MenuGameSettings>();
    registry.add<LoadingSystem>();
    registry.add<AmbianceSoundManager>();
    registry.add<TipsManager>();
    registry.add<TipBox>();
    registry.add<GameTipsManager>();
    registry.add<CameraQuality>();
    registry.add<CafeSign>();
}

} // namespace bl
