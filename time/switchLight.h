#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class GameObject;

// A room's light switch and the lamp it works.
class switchLight : public Component {
    BL_COMPONENT(switchLight)
public:
    Ref<GameObject> _light;
    Ref<Animator> _anim; // bool "open"
    bool isOpen = true;

    void OpenLight();
    void CloseLight();

private:
    void set(bool on);
};

} // namespace bl
