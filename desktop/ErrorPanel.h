#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// The error box's close button.
class ErrorPanel : public Component {
    BL_COMPONENT(ErrorPanel)
public:
    Ref<GameObject> errorPanel; // the box to hide

    void CloseButton();
};

} // namespace bl
