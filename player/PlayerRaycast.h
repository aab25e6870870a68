#pragma once
#include <string>

#include "platform/Component.h"

namespace bl {

class GameObject;

// The player's interaction ray and held tools: what the player looks at, carries and uses.
class PlayerRaycast : public Component {
    BL_COMPONENT(PlayerRaycast)
public:
    // The held tool ("baseballbat", "sellgun", "broom", "temp") or the item in placement mode; empty for none.
    std::string movedItemID;
    // The item held in the hands, if any.
    GameObject* _item = nullptr;
};

} // namespace bl
