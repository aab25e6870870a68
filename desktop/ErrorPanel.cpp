/*
 * Hides the error box with a click sound. The two steps have separate null checks, so a missing
 * audio manager does not keep the box open.
 */
#include "desktop/ErrorPanel.h"

#include "frontend/AudioManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ErrorPanel)

void ErrorPanel::describe(TypeBuilder<ErrorPanel>& t) {
    t.field("errorPanel", &ErrorPanel::errorPanel);
    t.operation("CloseButton", &ErrorPanel::CloseButton);
}

void ErrorPanel::CloseButton() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioManager::Instance->buttonClick, 0.3f, 0);
    if (errorPanel) errorPanel->setActive(false);
}

} // namespace bl
