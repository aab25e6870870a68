#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// The H key shows and hides an object: the first press hides it, the next shows it again.
class HotkeyToggle : public Component {
    BL_COMPONENT(HotkeyToggle)
public:
    Ref<GameObject> _go;
    bool _enabled = true;

    void update() override;
};

} // namespace bl
