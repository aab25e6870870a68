#include "app/PointerLock.h"

#include <SDL2/SDL.h>

#include "platform/Engine.h"
#include "player/PlayerMotorFunction.h"

namespace bl {

void PointerLock::handle(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) released_ = true;
    if (e.type == SDL_MOUSEBUTTONDOWN) released_ = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) released_ = true;
}

Cursor::LockState PointerLock::wanted(Engine& engine) const {
    const PlayerMotorFunction* player = PlayerMotorFunction::Instance;
    const bool walking = player && !player->freezed && engine.time().timeScale > 0;
    return walking && !released_ ? Cursor::LockState::Locked : Cursor::LockState::None;
}

} // namespace bl
