#pragma once
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class Label;

// The panel around the name under the crosshair: it opens while the view rests on something named.
class ItemInfoText : public Component {
    BL_COMPONENT(ItemInfoText)
public:
    Animator* itemInfoAnim = nullptr; // bool "open"
    Label* myText = nullptr;

    void OpenItemInfo();
    void CloseItemInfo();
};

} // namespace bl
