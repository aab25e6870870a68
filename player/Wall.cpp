/*
 * Registers the four side flags by name, so that a wall's side can be set as data.
 */
#include "player/Wall.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Wall)

void Wall::describe(TypeBuilder<Wall>& t) {
    t.field("wallFront", &Wall::wallFront);
    t.field("wallback", &Wall::wallback);
    t.field("wallright", &Wall::wallright);
    t.field("wallleft", &Wall::wallleft);
}

} // namespace bl
