#include "incidents/Stripper.h"

#include "incidents/StripperManager.h"
#include "platform/GameObject.h"
#include "platform/NavMeshAgent.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Stripper)

void Stripper::describe(TypeBuilder<Stripper>& t) {
    t.field("stripperPrivateDancePos", &Stripper::stripperPrivateDancePos);
    t.field("myAgent", &Stripper::myAgent);
    t.field("stripManager", &Stripper::stripManager);
    t.field("myEnum", &Stripper::myEnum);
    t.operation("SpecialStripTime", &Stripper::SpecialStripTime);
}

void Stripper::SpecialStripTime() {
    myEnum = StripperEnum::Dance;
    if (myAgent && stripperPrivateDancePos) myAgent->setDestination(stripperPrivateDancePos->transform().position());
}

} // namespace bl
