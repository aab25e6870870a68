#pragma once
#include "platform/Cursor.h"

union SDL_Event;

namespace bl {

class Engine;

// Where the mouse pointer belongs in the window: locked to the view while the player walks (so the
// mouse turns the view without leaving the window), free while the player sits at the computer, sleeps,
// or is in a menu or paused. Escape frees it until the next click in the window.
class PointerLock {
public:
    void handle(const SDL_Event& e);
    Cursor::LockState wanted(Engine& engine) const;

private:
    bool released_ = false;
};

} // namespace bl
