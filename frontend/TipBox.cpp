/*
 * Shows one tip notice at a time, driven by an animation: ShowTipBox writes the text and sets the
 * "open" trigger, and the notice counts as up from the moment TipisSTARTED runs until TipisCLOSED
 * clears the flag. Between asking and starting, the pending trigger is what holds off a second
 * request.
 */
#include "frontend/TipBox.h"

#include <cstdio>

#include "frontend/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(TipBox)

void TipBox::describe(TypeBuilder<TipBox>& t) {
    t.field("tipBoxTxt", &TipBox::tipBoxTxt);
    t.field("tipAnim", &TipBox::tipAnim);
    t.field("tipIsShowing", &TipBox::tipIsShowing);
    t.field("computerSource", &TipBox::computerSource);
    t.field("tipBoxOBJ", &TipBox::tipBoxOBJ);
    t.operation("ShowTipBox", &TipBox::ShowTipBox);
    t.operation("TipisSTARTED", &TipBox::TipisSTARTED);
    t.operation("TipisCLOSED", &TipBox::TipisCLOSED);
}

namespace {
constexpr const char* kOpen = "open";
constexpr float kNotificationVolume = 0.6f;
} // namespace

TipBox::~TipBox() {
    // A newer instance may have taken the slot in awake, and must keep it.
    if (Instance == this) Instance = nullptr;
}

void TipBox::awake() { Instance = this; }

std::string TipBox::tipText(float amount) {
    char digits[32];
    // 12.5 is written as 12.50 and 3 as 3.00; snprintf cuts off text that would not fit the
    // buffer.
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(amount));
    return std::string("Customer left a tip of $") + digits;
}

void TipBox::ShowTipBox(std::string txt) {
    // A notice whose opening was asked for this frame has not started yet but is no less taken.
    if (tipIsShowing || (tipAnim && tipAnim->getTrigger(kOpen))) return;
    // Written after the check above, so a refused tip doesn't overwrite the text on show.
    if (tipBoxTxt) tipBoxTxt->text = std::move(txt);
    if (tipAnim) tipAnim->setTrigger(kOpen);
    if (tipBoxOBJ) tipBoxOBJ->transform().setAsLastSibling();
}

void TipBox::TipisSTARTED() {
    tipIsShowing = true;
    if (tipBoxOBJ) tipBoxOBJ->setActive(true);
    if (computerSource && AudioManager::Instance)
        computerSource->playOneShot(AudioManager::Instance->notification, kNotificationVolume);
}

void TipBox::TipisCLOSED() {
    tipIsShowing = false;
    if (tipBoxOBJ) tipBoxOBJ->setActive(false);
}

} // namespace bl
