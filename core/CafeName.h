#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Label;

// The cafe's name on its label, as typed on the new-game panel.
class CafeName : public Component {
    BL_COMPONENT(CafeName)
public:
    Ref<Label> cafeTxt;

    void awake() override;
};

} // namespace bl
