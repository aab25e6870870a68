#pragma once
#include "platform/scene/Ref.h"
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
    Ref<GameObject> stripperPrivateDancePos; // the dance spot
    Ref<NavMeshAgent> myAgent;
    Ref<StripperManager> stripManager;
    StripperEnum myEnum = StripperEnum::Idle;

    // A dance was bought: she walks to the dance spot.
    void SpecialStripTime();
};

} // namespace bl
