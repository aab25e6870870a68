#include "player/PlayerComponents.h"

#include "platform/ComponentRegistry.h"
#include "player/ItemName.h"

namespace bl {

void registerPlayerComponents(ComponentRegistry& registry) { registry.add<ItemName>(); }

} // namespace bl
