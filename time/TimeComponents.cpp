#include "time/TimeComponents.h"

#include "platform/ComponentRegistry.h"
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
}

} // namespace bl
