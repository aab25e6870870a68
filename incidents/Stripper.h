#pragma once
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class NavMeshAgent;
class StripperManager;

// What the club's dancer is doing.
enum class StripperEnum : int { Idle = 0, Dance = 1 };

// The club's dancer: a bought private dance sends her to the dance spot.
class Stripper : public Component {
    BL_COMPONENT(Stripper)
public:
    GameObject* stripperPrivateDancePos = nullptr; // the dance spot
    NavMeshAgent* myAgent = nullptr;
    StripperManager* stripManager = nullptr;
    StripperEnum myEnum = StripperEnum::Idle;

    // A dance was bought: she walks to the dance spot.
    void SpecialStripTime();
};

} // namespace bl
