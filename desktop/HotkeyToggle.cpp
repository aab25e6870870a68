/*
 * Flips a flag on each press and applies it to the object. The object is touched only then, so
 * _enabled must start out matching the object's own state.
 */
#include "desktop/HotkeyToggle.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "player/InputNames.h"

namespace bl {

BL_DEFINE_TYPE(HotkeyToggle)

void HotkeyToggle::describe(TypeBuilder<HotkeyToggle>& t) {
    t.field("_go", &HotkeyToggle::_go);
    t.field("_enabled", &HotkeyToggle::_enabled);
}

void HotkeyToggle::update() {
    if (!engine().input().buttonDown(InputNames::hotkeyH)) return;
    _enabled = !_enabled;
    if (_go) _go->setActive(_enabled);
}

} // namespace bl
