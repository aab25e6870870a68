#pragma once
#include "platform/scene/Component.h"

namespace bl {

class Label;

// A second display of the clock: copies one label's text into another every frame.
class TxtTimer : public Component {
    BL_COMPONENT(TxtTimer)
public:
    Label* txtTimer = nullptr; // the source
    Label* myText = nullptr;   // the copy

    void update() override;
};

} // namespace bl
