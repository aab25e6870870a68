#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class Label;

// The panel around the name under the crosshair: it opens while the view rests on something named.
class ItemInfoText : public Component {
    BL_COMPONENT(ItemInfoText)
public:
    Ref<Animator> itemInfoAnim; // bool "open"
    Ref<Label> myText;

    void OpenItemInfo();
    void CloseItemInfo();
};

} // namespace bl
