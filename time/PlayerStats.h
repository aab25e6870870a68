#pragma once
#include "platform/scene/Component.h"

namespace bl {

// The player's own condition: how full the player is, 0 to 100.
class PlayerStats : public Component {
    BL_COMPONENT(PlayerStats)
public:
    float hungry = 100;
};

} // namespace bl
