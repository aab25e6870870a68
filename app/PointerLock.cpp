#include "app/PointerLock.h"

#include "frontend/GameTipsManager.h"
#include "platform/scene/Engine.h"
#include "player/PlayerMotorFunction.h"

namespace bl {

void PointerLock::note(const WindowEventPump::Summary& events) {
    if (events.clicked) released_ = false;
    // With a pause menu Escape pauses, and the pause frees the pointer.
    if ((events.escapePressed && !GameTipsManager::Instance) || events.focusLost) released_ = true;
}

Cursor::LockState PointerLock::wanted(Engine& engine) const {
    const PlayerMotorFunction* player = PlayerMotorFunction::Instance;
    const bool walking = player && !player->freezed && engine.time().timeScale > 0;
    return walking && !released_ ? Cursor::LockState::Locked : Cursor::LockState::None;
}

} // namespace bl
