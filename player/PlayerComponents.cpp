#include "player/PlayerComponents.h"

#include "platform/ComponentRegistry.h"
#include "player/ItemMove.h"
#include "player/ItemName.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"

namespace bl {

void registerPlayerComponents(ComponentRegistry& registry) {
    registry.add<ItemName>();
    registry.add<ItemMove>();
    registry.add<PlayerMotorFunction>();
    registry.add<PlayerRaycast>();
}

} // namespace bl
