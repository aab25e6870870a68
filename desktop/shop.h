#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Label;

// The online shop window: keeps the window's money label on the cash, in whole units.
class shop : public Component {
    BL_COMPONENT(shop)
public:
    Ref<Label> moneyTxt;

    void update() override;
};

} // namespace bl
