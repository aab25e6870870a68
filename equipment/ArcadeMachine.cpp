/*
 * Registers the machine's four fields by name; ArcadeNameSetter sets its two flags and
 * CheckCafeComputers reads them.
 */
#include "equipment/ArcadeMachine.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ArcadeMachine)

void ArcadeMachine::describe(TypeBuilder<ArcadeMachine>& t) {
    t.field("usePosition", &ArcadeMachine::usePosition);
    t.field("useable", &ArcadeMachine::useable);
    t.field("readyToUse", &ArcadeMachine::readyToUse);
    t.field("arcadeMoney", &ArcadeMachine::arcadeMoney);
}

} // namespace bl
