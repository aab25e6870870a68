#pragma once
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class GameObject;

// A room's light switch and the lamp it works.
class switchLight : public Component {
    BL_COMPONENT(switchLight)
public:
    GameObject* _light = nullptr;
    Animator* _anim = nullptr; // bool "open"
    bool isOpen = true;

    void OpenLight();
    void CloseLight();

private:
    void set(bool on);
};

} // namespace bl
