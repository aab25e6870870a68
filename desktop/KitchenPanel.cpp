/*
 * Shows the player's cash and turns the kitchen's buttons into purchases. Each button method
 * passes its Food record to buy, which leaves payment and stock to the record and itself only
 * picks the sound. The new amount appears when that record next updates its label.
 */
#include "desktop/KitchenPanel.h"

#include "core/Money.h"
#include "desktop/Food.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(KitchenPanel)

void KitchenPanel::describe(TypeBuilder<KitchenPanel>& t) {
    t.field("coke", &KitchenPanel::coke);
    t.field("energy", &KitchenPanel::energy);
    t.field("chocolate", &KitchenPanel::chocolate);
    t.field("meat", &KitchenPanel::meat);
    t.field("sausage", &KitchenPanel::sausage);
    t.field("hotdogbread", &KitchenPanel::hotdogbread);
    t.field("hamburgerBread", &KitchenPanel::hamburgerBread);
    t.field("water", &KitchenPanel::water);
    t.field("moneyTxt", &KitchenPanel::moneyTxt);
    t.operation("BuyCoke", &KitchenPanel::BuyCoke);
    t.operation("BuyEnergy", &KitchenPanel::BuyEnergy);
    t.operation("BuyChocolate", &KitchenPanel::BuyChocolate);
    t.operation("BuyTomato", &KitchenPanel::BuyTomato);
    t.operation("BuySausage", &KitchenPanel::BuySausage);
    t.operation("HotDogBread", &KitchenPanel::HotDogBread);
    t.operation("BuyPatato", &KitchenPanel::BuyPatato);
    t.operation("BuyWater", &KitchenPanel::BuyWater);
}

void KitchenPanel::update() {
    // Read anew on each update, so the label also follows cash spent or earned elsewhere.
    if (moneyTxt) moneyTxt->text = Money::format(Money::of(engine()).read(), 2) + "$";
}

void KitchenPanel::buy(Food* record) {
    // A button without a record counts as a failed purchase: like one with too little cash, it
    // gives the plain click instead of the cash register.
    const bool bought = record && record->buyOne();
    if (AudioManager* sounds = AudioManager::Instance)
        sounds->PlaySound(bought ? sounds->cashRegister : sounds->buttonClick, 0.3f, 0);
}

void KitchenPanel::BuyCoke() { buy(coke); }
void KitchenPanel::BuyEnergy() { buy(energy); }
void KitchenPanel::BuyChocolate() { buy(chocolate); }
// The field decides what is bought, not the method's name: this one buys meat, and BuyPatato below
// buys hamburgerBread.
void KitchenPanel::BuyTomato() { buy(meat); }
void KitchenPanel::BuySausage() { buy(sausage); }
void KitchenPanel::HotDogBread() { buy(hotdogbread); }
void KitchenPanel::BuyPatato() { buy(hamburgerBread); }
void KitchenPanel::BuyWater() { buy(water); }

} // namespace bl
