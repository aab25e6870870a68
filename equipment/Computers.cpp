/*
 * Redraws one seat's row every frame from its public fields and switches it between not set up,
 * free and taken. ConsoleController writes stars and calls SetEmpty when its corner becomes ready;
 * a rating of 0 brings back the not-set-up mark by itself. The time bar works with the negated
 * time left, so its value climbs from the minimum as the visit runs out.
 */
#include "equipment/Computers.h"

#include <cstdio>

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Computers)

void Computers::describe(TypeBuilder<Computers>& t) {
    t.field("computersNameTxt", &Computers::computersNameTxt);
    t.field("totalPrice", &Computers::totalPrice);
    t.field("computerStars", &Computers::computerStars);
    t.field("empty", &Computers::empty);
    t.field("full", &Computers::full);
    t.field("setupNot", &Computers::setupNot);
    t.field("totalEarnedPrices", &Computers::totalEarnedPrices);
    t.field("computerName", &Computers::computerName);
    t.field("stars", &Computers::stars);
    t.field("placeHolderJoystick", &Computers::placeHolderJoystick);
    t.field("placeHolderPc", &Computers::placeHolderPc);
    t.field("limitless", &Computers::limitless);
    t.field("hour1", &Computers::hour1);
    t.field("hour2", &Computers::hour2);
    t.field("hourhalf", &Computers::hourhalf);
    t.field("sitSlider", &Computers::sitSlider);
    t.operation("SetEmpty", &Computers::SetEmpty);
    t.operation("SetFull", &Computers::SetFull);
    t.operation("setSitTimer", &Computers::setSitTimer);
    t.operation("Set1Hour", &Computers::Set1Hour);
    t.operation("Set2Hour", &Computers::Set2Hour);
    t.operation("SetHalfHour", &Computers::SetHalfHour);
    t.operation("SetLimitless", &Computers::SetLimitless);
}

namespace {

// Ignores an unwired object and calls setActive only on a change, since update comes through here
// every frame.
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

bool shown(const GameObject* o) { return o && o->activeSelf(); }

std::string fixed(float v, int decimals) {
    // Enough for a finite float at the one or two decimals used here: up to 39 digits, a sign, the
    // point, the decimals and the terminator.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}

} // namespace

void Computers::update() {
    if (computersNameTxt) computersNameTxt->text = computerName;
    if (totalPrice) totalPrice->text = fixed(totalEarnedPrices, 1) + "$";
    if (computerStars) computerStars->text = fixed(stars, 2);
    // Works one way only: stars above 0 do not show the row as free, SetEmpty has to be called for
    // that.
    if (stars == 0 && !shown(setupNot)) {
        show(setupNot, true);
        show(empty, false);
        show(full, false);
    }
    const bool computer = computerName.starts_with(computerPrefix);
    show(placeHolderPc, computer);
    show(placeHolderJoystick, !computer);
    if (sitSlider) {
        // Sized with 120 left, the bar has the minimum -120; with 30 left its value is -30. A row
        // that is not taken rests at the minimum.
        if (shown(full) && myCivil) sitSlider->setValue(-myCivil->sessionLeft());
        else sitSlider->setValue(sitSlider->minValue);
    }
}

// The customer references stay set; update ignores myCivil once the taken mark is hidden.
void Computers::SetEmpty() {
    show(setupNot, false);
    show(empty, true);
    show(full, false);
    for (GameObject* label : {limitless, hour1, hour2, hourhalf}) show(label, false);
}

void Computers::SetFull(SeatedCustomer* civil) {
    myCivil = civil;
    show(setupNot, false);
    show(empty, false);
    show(full, true);
    _civil = civil;
    // Found by its registered name, so the string must match the one in describe. Until the delay
    // has passed the bar keeps its earlier minimum.
    invoke("setSitTimer", sitTimerDelay);
}

void Computers::setSitTimer() {
    if (sitSlider && _civil) sitSlider->minValue = -_civil->sessionLeft();
}

void Computers::showLength(GameObject* label) {
    for (GameObject* l : {limitless, hour1, hour2, hourhalf}) show(l, l == label);
}

void Computers::Set1Hour() { showLength(hour1); }
void Computers::Set2Hour() { showLength(hour2); }
void Computers::SetHalfHour() { showLength(hourhalf); }
void Computers::SetLimitless() { showLength(limitless); }

} // namespace bl
