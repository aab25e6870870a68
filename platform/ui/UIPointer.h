#pragma once

namespace bl {

class GameObject;
class Widget;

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
    // Drags the object's first Slider to `value` as a pointer would: a covered slider never sees the
    // pointer. Returns whether the slider took it.
    static bool slide(GameObject& object, float value);

    // Whether another widget takes the pointer at the centre of `widget`: a visible raycast target
    // drawn after it whose shown area (its rect inside its masks) holds that point. Widgets on the
    // widget's own object and below it are parts of it (a slider's handle, a button's text) and
    // cover nothing. Points compare as fractions of each root canvas, since the window face
    // stretches every canvas over the same screen.
    static bool covered(const Widget& widget);
};

} // namespace bl
