#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Label;

// The small panel over a table: a tick and a cross per part, the whole table's state and its name.
// It keeps itself off the layers the view rays test, so it never stands between the player and a thing.
class HelperCanvas : public Component {
    BL_COMPONENT(HelperCanvas)
public:
    Ref<GameObject> approvedCase, approvedKeyboard, approvedMouse, approvedScreen, approvedChair;
    Ref<GameObject> deniedCase, deniedKeyboard, deniedMouse, deniedScreen, deniedChair;
    Ref<GameObject> errorObj; // the table is incomplete
    Ref<GameObject> workObj;  // the table is ready
    Ref<Label> nameTxt;

    void update() override;
};

} // namespace bl
