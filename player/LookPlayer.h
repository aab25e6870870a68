#pragma once
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// Keeps a world object turned towards the player about the vertical axis (a sign, a face).
class LookPlayer : public Component {
    BL_COMPONENT(LookPlayer)
public:
    GameObject* player = nullptr; // found by the "Player" tag when it is created

    void awake() override;
    void update() override;
};

} // namespace bl
