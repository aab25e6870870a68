#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;

// Unfolds an icon or card while the pointer is over it: the animator's bool "open" follows the pointer.
class ContentEvent : public Component {
    BL_COMPONENT(ContentEvent)
public:
    Ref<Animator> anim;

    void onPointerEnter() override;
    void onPointerExit() override;
};

} // namespace bl
