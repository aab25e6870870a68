#pragma once
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Label;

// The small panel over a table: a tick and a cross per part, the whole table's state and its name.
// It keeps itself off the layers the view rays test, so it never stands between the player and a thing.
class HelperCanvas : public Component {
    BL_COMPONENT(HelperCanvas)
public:
    GameObject *approvedCase = nullptr, *approvedKeyboard = nullptr, *approvedMouse = nullptr,
               *approvedScreen = nullptr, *approvedChair = nullptr;
    GameObject *deniedCase = nullptr, *deniedKeyboard = nullptr, *deniedMouse = nullptr, *deniedScreen = nullptr,
               *deniedChair = nullptr;
    GameObject* errorObj = nullptr; // the table is incomplete
    GameObject* workObj = nullptr;  // the table is ready
    Label* nameTxt = nullptr;

    void update() override;
};

} // namespace bl
