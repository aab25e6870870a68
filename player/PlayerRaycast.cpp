#include "player/PlayerRaycast.h"

#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(PlayerRaycast)

void PlayerRaycast::describe(TypeBuilder<PlayerRaycast>& t) {
    t.field("movedItemID", &PlayerRaycast::movedItemID);
    t.field("_item", &PlayerRaycast::_item);
}

} // namespace bl
