/*
 * Registers the switch's type and its link to the miner it controls.
 */
#include "desktop/MinerButton.h"

#include "desktop/Miner.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MinerButton)

void MinerButton::describe(TypeBuilder<MinerButton>& t) { t.field("myMiner", &MinerButton::myMiner); }

} // namespace bl
