#include "desktop/WarningPanel.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(WarningPanel)

void WarningPanel::describe(TypeBuilder<WarningPanel>& t) {
    t.field("warningTxt", &WarningPanel::warningTxt);
    t.field("anim", &WarningPanel::anim);
    t.field("_warning", &WarningPanel::_warning);
    t.operation("GenerateWarning", &WarningPanel::GenerateWarning);
    t.operation("closeanim", &WarningPanel::closeanim);
}

void WarningPanel::awake() { Instance = this; }

WarningPanel::~WarningPanel() {
    if (Instance == this) Instance = nullptr;
}

void WarningPanel::GenerateWarning(std::string text) {
    if (_warning) return;
    _warning = true;
    if (warningTxt) warningTxt->text = std::move(text);
    if (anim) {
        // The banner is hidden between warnings; its animation only keeps the open state.
        anim->gameObject().setActive(true);
        anim->setBool("open", true);
    }
    invoke("closeanim", showSeconds);
}

void WarningPanel::closeanim() {
    if (anim) {
        anim->setBool("open", false);
        anim->gameObject().setActive(false);
    }
    _warning = false;
}

} // namespace bl
