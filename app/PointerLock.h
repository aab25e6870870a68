#pragma once
#include "platform/ui/Cursor.h"
#include "platform/window/WindowEventPump.h"

namespace bl {

class Engine;

// Where the mouse pointer belongs in the window: locked to the view while the player walks (so the
// mouse turns the view without leaving the window), free while the player sits at the computer, sleeps,
// or is in a menu or paused. Leaving the window (or Escape where there is no pause menu) frees it until
// the next click in it.
class PointerLock {
public:
    void note(const WindowEventPump::Summary& events);
    Cursor::LockState wanted(Engine& engine) const;

private:
    bool released_ = false;
};

} // namespace bl
