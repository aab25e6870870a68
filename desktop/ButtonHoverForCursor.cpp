/*
 * Forwards this button's pointer enter and exit to the shared cursor manager as hover and normal
 * pictures; while no manager exists the events do nothing.
 */
#include "desktop/ButtonHoverForCursor.h"

#include "platform/scene/TypeBuilder.h"
#include "player/CursorManager.h"

namespace bl {

BL_DEFINE_TYPE(ButtonHoverForCursor)

void ButtonHoverForCursor::describe(TypeBuilder<ButtonHoverForCursor>&) {}

void ButtonHoverForCursor::onPointerEnter() {
    if (CursorManager::Instance) CursorManager::Instance->CursorImageSetHover();
}

void ButtonHoverForCursor::onPointerExit() {
    if (CursorManager::Instance) CursorManager::Instance->CursorImageSetNormal();
}

} // namespace bl
