/*
 * Switches the dancer to her dance state and sends her agent to the spot.
 */
#include "incidents/Stripper.h"

#include "incidents/StripperManager.h"
#include "platform/scene/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/TypeBuilder.h"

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
    // The state changes even when the agent or the spot is missing; the spot's position is read
    // once, at this call.
    myEnum = StripperEnum::Dance;
    if (myAgent && stripperPrivateDancePos) myAgent->setDestination(stripperPrivateDancePos->transform().position());
}

} // namespace bl
