#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// An arcade machine customers can play once it stands ready in the cafe.
class ArcadeMachine : public Component {
    BL_COMPONENT(ArcadeMachine)
public:
    Ref<GameObject> usePosition; // where a customer stands to play
    bool useable = false;              // free for a customer
    bool readyToUse = false;           // in the cafe and ready
    float arcadeMoney = 0;             // the basis of what a play costs
};

} // namespace bl
