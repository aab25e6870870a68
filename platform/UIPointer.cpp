/*
 * Passes pointer hooks to the components of one object, and a click to its first control.
 */
#include "platform/UIPointer.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Toggle.h"

namespace bl {

// By index over the count at the start: a hook may add components to the object.
void UIPointer::enter(GameObject& object) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    const std::size_t n = object.components().size();
    for (std::size_t i = 0; i < n && i < object.components().size(); ++i)
        if (Component& c = *object.components()[i]; c.isActiveAndEnabled()) c.onPointerEnter();
}

// Unlike enter, this has no check for activity, so an object switched off while hovered still gets
// its exit.
void UIPointer::leave(GameObject& object) {
    const std::size_t n = object.components().size();
    for (std::size_t i = 0; i < n && i < object.components().size(); ++i)
        if (Component& c = *object.components()[i]; !c.destroyed()) c.onPointerExit();
}

// Returns straight after the first control's click, even a refused one, so the loop never runs on
// over components that a handler may have changed.
bool UIPointer::click(GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->destroyed()) continue;
        if (auto* button = dynamic_cast<Button*>(c.get())) return button->click();
        if (auto* toggle = dynamic_cast<Toggle*>(c.get())) return toggle->click();
    }
    return false;
}

} // namespace bl
