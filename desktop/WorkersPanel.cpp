/*
 * Hires staff for a one-time payment and restores them when the scene starts. Both paths end in
 * showHired, so a loaded worker looks the same as one just bought. The preference store holds the
 * lasting state; the button and the character only mirror it.
 */
#include "desktop/WorkersPanel.h"

#include <string_view>

#include "core/Money.h"
#include "core/PrefKeys.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(WorkersPanel)

void WorkersPanel::describe(TypeBuilder<WorkersPanel>& t) {
    t.field("moneyTxt", &WorkersPanel::moneyTxt);
    t.field("buyChefButton", &WorkersPanel::buyChefButton);
    t.field("buybodyguardButton", &WorkersPanel::buybodyguardButton);
    t.field("chef", &WorkersPanel::chef);
    t.field("bodyguard", &WorkersPanel::bodyguard);
    t.operation("BUTTON_CHEFBUY", &WorkersPanel::BUTTON_CHEFBUY);
    t.operation("BUTTON_BODYGUARDBUY", &WorkersPanel::BUTTON_BODYGUARDBUY);
}

namespace {
// Either reference may be empty; the other is still updated.
void showHired(Button* button, GameObject* character) {
    if (button) button->clickable = false;
    if (character) character->setActive(true);
}

void hire(Engine& engine, std::string_view key, Button* button, GameObject* character) {
    // Staff are hired once: a second press (the button is unclickable by then) changes nothing.
    if (WorkersPanel::hired(engine.prefs().getInt(key))) return;
    // The wage is taken before anything else changes: if spend refuses, the flag, button and
    // character stay as they were.
    if (!Money::of(engine).spend(WorkersPanel::kWage, MoneyReason::Staff)) return;
    // Stores 50, which hired() accepts because it is above 5; start finds it there at the next
    // load.
    engine.prefs().setInt(key, WorkersPanel::kHired);
    showHired(button, character);
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(sounds->cashRegister, 0.3f, 0);
}
} // namespace

// The window is active when the scene is made so that this restores the staff, then it hides.
void WorkersPanel::start() {
    const PrefStore& prefs = engine().prefs();
    if (hired(prefs.getInt(PrefKeys::buychef))) showHired(buyChefButton, chef);
    if (hired(prefs.getInt(PrefKeys::buybodyguard))) showHired(buybodyguardButton, bodyguard);
    // Must come after the restore above, which is this window's work at scene start.
    gameObject().setActive(false);
}

void WorkersPanel::update() {
    // Read afresh each frame, so the label follows money spent or earned elsewhere too.
    if (moneyTxt) moneyTxt->text = Money::format(Money::of(engine()).read(), 2);
}

void WorkersPanel::BUTTON_CHEFBUY() { hire(engine(), PrefKeys::buychef, buyChefButton, chef); }

void WorkersPanel::BUTTON_BODYGUARDBUY() { hire(engine(), PrefKeys::buybodyguard, buybodyguardButton, bodyguard); }

} // namespace bl
