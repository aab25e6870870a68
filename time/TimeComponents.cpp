/*
 * Hands the registry the component types for the clock and its second display, the door sign and
 * its glow, the light switches, the fade, the player's hunger and sleep, with one add call per
 * type.
 */
#include "time/TimeComponents.h"

#include "time/FaderManager.h"
#include "time/PlayerStats.h"
#include "time/SleepManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "time/DoorSign.h"
#include "time/SignController.h"
#include "time/TimerManager.h"
#include "time/TxtTimer.h"
#include "time/switchLight.h"

namespace bl {

void registerTimeComponents(ComponentRegistry& registry) {
    registry.add<TimerManager>();
    registry.add<DoorSign>();
    registry.add<SignController>();
    registry.add<switchLight>();
    registry.add<TxtTimer>();
    registry.add<FaderManager>();
    registry.add<PlayerStats>();
    registry.add<SleepManager>();
}

} // namespace bl
