/*
 * Shows error texts in one shared box and plays a sound with them. awake publishes the component
 * as Instance, and the destructor withdraws it. The label, box and sound are each optional.
 */
#include "desktop/ErrorManager.h"

#include "frontend/AudioManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ErrorManager)

void ErrorManager::describe(TypeBuilder<ErrorManager>& t) {
    t.field("errorPanel", &ErrorManager::errorPanel);
    t.field("errorTxt", &ErrorManager::errorTxt);
    t.operation("GENERATE_ERROR", &ErrorManager::GENERATE_ERROR);
}

void ErrorManager::awake() { Instance = this; }

ErrorManager::~ErrorManager() {
    // An older manager destroyed after a newer one has awoken must not clear the newer one's
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void ErrorManager::GENERATE_ERROR(std::string text) {
    if (errorTxt) errorTxt->text = std::move(text);
    if (errorPanel) {
        errorPanel->setActive(true);
        errorPanel->transform().setAsLastSibling();
    }
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioManager::Instance->errorSfx, 0.5f, 0);
}

} // namespace bl
