/*
 * Shows short messages on a banner and turns the preference store's health into such messages.
 * Each frame watchStore compares the store's state with what it last saw and keeps at most one
 * notice waiting; once the banner is free, the notice goes through the same GenerateWarning that
 * other callers use. A delayed closeanim frees the banner again.
 */
#include "desktop/WarningPanel.h"

#include "core/LocalizedText.h"
#include "core/TextKeys.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Label.h"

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

void WarningPanel::update() { watchStore(); }

void WarningPanel::watchStore() {
    const PrefStore::Health& health = engine().prefs().health();
    // A changed fault count means a new fault; its notice replaces any that is still waiting.
    if (health.faults != storeFaults_) {
        storeFaults_ = health.faults;
        engine().log().error("store: " + health.reason);
        storeNotice_ = health.replaced ? StoreNotice::Replaced : StoreNotice::Failed;
    } else if (health.failing) {
        storeSince_ += engine().time().deltaTime;
        // Counts from the last store notice shown, so a lasting fault is told again after 15
        // seconds of play, unless a notice already waits.
        if (storeSince_ >= storeRepeatSeconds && storeNotice_ == StoreNotice::None) storeNotice_ = StoreNotice::Failed;
    }
    if (health.failing) {
        // Remembers the fault until recovery is announced. That announcement waits for an empty
        // slot, so a pending failure notice is shown first.
        storeWasFailing_ = true;
    } else if (storeWasFailing_ && storeNotice_ == StoreNotice::None) {
        storeWasFailing_ = false;
        engine().log().info("store: every value is saved again");
        storeNotice_ = StoreNotice::SavedAgain;
    }
    // While another warning shows, the notice stays in its slot and is tried again next frame.
    if (storeNotice_ == StoreNotice::None || _warning) return;
    switch (storeNotice_) {
    case StoreNotice::Failed: showText(TextKeys::storeSaveFailed); break;
    case StoreNotice::Replaced: showText(TextKeys::storeFileReplaced); break;
    case StoreNotice::SavedAgain: showText(TextKeys::storeSavedAgain); break;
    case StoreNotice::None: break;
    }
    storeNotice_ = StoreNotice::None;
    storeSince_ = 0;
}

void WarningPanel::showText(std::string_view key) {
    // When the catalogue yields no text for the key, no banner appears, yet the caller still
    // clears the notice.
    if (auto text = LocalizedText::fromCatalog(engine().texts(), key).select(engine().prefs())) GenerateWarning(*text);
}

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
    // The name must match the operation registered in describe.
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
