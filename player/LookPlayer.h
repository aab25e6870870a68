#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// Keeps a world object turned towards the player about the vertical axis (a sign, a face).
class LookPlayer : public Component {
    BL_COMPONENT(LookPlayer)
public:
    Ref<GameObject> player; // found by the "Player" tag when it is created

    void awake() override;
    void update() override;
};

} // namespace bl
