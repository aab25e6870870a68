#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Label;

// The money label: the cash with exactly two decimals, read from the store every frame.
class MoneyTxt : public Component {
    BL_COMPONENT(MoneyTxt)
public:
    Ref<Label> txt;

    void update() override;
};

} // namespace bl
