#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Label;

// A second display of the clock: copies one label's text into another every frame.
class TxtTimer : public Component {
    BL_COMPONENT(TxtTimer)
public:
    Ref<Label> txtTimer; // the source
    Ref<Label> myText;   // the copy

    void update() override;
};

} // namespace bl
