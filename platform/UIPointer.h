#pragma once

namespace bl {

class GameObject;

// What the pointer does to an object: the window face calls these as the pointer moves and clicks,
// the scenario driver and tests call them directly.
class UIPointer {
public:
    // onPointerEnter on every active and enabled component of the object (widgets mark themselves
    // hovered, game components change the cursor). Nothing happens on an inactive object.
    static void enter(GameObject& object);
    // onPointerExit on every component of the object, so that no hover state outlives the pointer.
    static void leave(GameObject& object);
    // Clicks the object's first Button or Toggle as a pointer would; returns whether it took the click.
    static bool click(GameObject& object);
};

} // namespace bl
