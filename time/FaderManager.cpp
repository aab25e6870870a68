/*
 * Sets the animator's "on" flag and switches the fade object itself on before darkening, or off
 * one second after clearing begins. The two calls are linked by fading_, the id of the pending
 * hide routine: either call stops that routine, and 0 means none is pending.
 */
#include "time/FaderManager.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(FaderManager)

void FaderManager::describe(TypeBuilder<FaderManager>& t) {
    t.field("fader", &FaderManager::fader);
    t.operation("FaderOn", &FaderManager::FaderOn);
    t.operation("FaderOff", &FaderManager::FaderOff);
}

void FaderManager::awake() { Instance = this; }

FaderManager::~FaderManager() {
    if (Instance == this) Instance = nullptr;
}

void FaderManager::start() { FaderOff(); }

void FaderManager::FaderOn() {
    if (!fader) return;
    // A fade-out still under way must not hide the screen that is darkening now.
    if (fading_) stopRoutine(fading_);
    fading_ = 0;
    fader->gameObject().setActive(true);
    fader->setBool("on", true);
}

void FaderManager::FaderOff() {
    if (!fader) return;
    fader->setBool("on", false);
    if (fading_) stopRoutine(fading_);
    fading_ = startRoutine(fadeOut());
}

Routine FaderManager::fadeOut() {
    // Hiding the object at once would cut the clearing animation short.
    co_await waitSeconds(1.0);
    fading_ = 0;
    if (fader) fader->gameObject().setActive(false);
}

} // namespace bl
