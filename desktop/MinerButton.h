#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Miner;

// The switch on a mining device that the player presses to start or stop it.
class MinerButton : public Component {
    BL_COMPONENT(MinerButton)
public:
    Ref<Miner> myMiner;
};

} // namespace bl
