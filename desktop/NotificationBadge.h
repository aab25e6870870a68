#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class GameObject;
class Label;

// The badge on a desktop icon: a red dot with the count of what came in since its window was last
// opened, hidden while that is none, "9+" beyond nine. Its producer lights it once per thing that
// comes in; opening the window puts it out.
class NotificationBadge : public Component {
    BL_COMPONENT(NotificationBadge)
public:
    Ref<Label> countLabel; // the white count on the dot
    int count = 0;

    // The count as the badge writes it: nothing at 0 (or below), "1" to "9", then "9+".
    static std::string countText(int n);

    // One more thing came in: the count grows and the badge shows.
    void add();
    // Its window was opened: the count is 0 and the badge hides.
    void clear();

    // For a badge object that may or may not carry this component (older scenes light a plain
    // object): counts on the component when there is one, else shows or hides the object.
    static void light(GameObject* badge);
    static void putOut(GameObject* badge);

private:
    void write();
};

} // namespace bl
