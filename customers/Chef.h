#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class GameObject;
class NavMeshAgent;

// The hired chef walks about the kitchen: to a waypoint, a wait there (3 or 6 seconds, sometimes
// picking something up), then to another waypoint, never the same one twice in a row. A waypoint
// named "3" is a place to stand facing its way for 6 seconds; "1" and "2" are shelves.
class Chef : public Component {
    BL_COMPONENT(Chef)
public:
    static constexpr float kArrived = 0.3f;

    std::vector<Ref<GameObject>> walkPos;
    Ref<Animator> anim;
    Ref<NavMeshAgent> myAgent;
    int randCount = 0;

    void start() override;
    void update() override;
    // Takes another waypoint than the current one.
    void newRandCount();

private:
    int walkingTo_ = -1; // the waypoint the agent was last sent to
};

} // namespace bl
