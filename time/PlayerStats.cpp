/*
 * Registers the player's hunger value under the field name "hungry".
 */
#include "time/PlayerStats.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(PlayerStats)

void PlayerStats::describe(TypeBuilder<PlayerStats>& t) { t.field("hungry", &PlayerStats::hungry); }

} // namespace bl
