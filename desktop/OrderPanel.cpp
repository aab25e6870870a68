/*
 * Turns kitchen stock into items on the counter. Each button handler names the one or two Food
 * records it uses up and the template to serve; order takes the stock, spawns the item and
 * refreshes the window. CheckStocks rewrites the labels and decides which buttons can be pressed,
 * and order relies on that decision instead of testing the stock again. Enabling the window runs
 * CheckStocks too, which picks up stock that changed while it was closed.
 */
#include "desktop/OrderPanel.h"

#include <string>

#include "desktop/Food.h"
#include "frontend/AudioManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(OrderPanel)

void OrderPanel::describe(TypeBuilder<OrderPanel>& t) {
    t.field("orderPos", &OrderPanel::orderPos);
    t.field("chocolateTxt", &OrderPanel::chocolateTxt);
    t.field("coketxt", &OrderPanel::coketxt);
    t.field("energyDrinkTxt", &OrderPanel::energyDrinkTxt);
    t.field("hotdogTxt", &OrderPanel::hotdogTxt);
    t.field("waterTxt", &OrderPanel::waterTxt);
    t.field("hamburgerMeatTxt", &OrderPanel::hamburgerMeatTxt);
    t.field("hamburgerBreadTxt", &OrderPanel::hamburgerBreadTxt);
    t.field("hotdogBreadTxt", &OrderPanel::hotdogBreadTxt);
    t.field("chocoButton", &OrderPanel::chocoButton);
    t.field("cokeButton", &OrderPanel::cokeButton);
    t.field("energyDrinkButton", &OrderPanel::energyDrinkButton);
    t.field("hotdogButton", &OrderPanel::hotdogButton);
    t.field("waterButton", &OrderPanel::waterButton);
    t.field("hamburgerButton", &OrderPanel::hamburgerButton);
    t.field("choco", &OrderPanel::choco);
    t.field("coke", &OrderPanel::coke);
    t.field("energyDrink", &OrderPanel::energyDrink);
    t.field("hotdog", &OrderPanel::hotdog);
    t.field("water", &OrderPanel::water);
    t.field("hamburger", &OrderPanel::hamburger);
    t.field("food_coke", &OrderPanel::food_coke);
    t.field("food_energy", &OrderPanel::food_energy);
    t.field("food_chocolate", &OrderPanel::food_chocolate);
    t.field("food_sausage", &OrderPanel::food_sausage);
    t.field("food_hotdogbread", &OrderPanel::food_hotdogbread);
    t.field("food_water", &OrderPanel::food_water);
    t.field("food_hamburgerBread", &OrderPanel::food_hamburgerBread);
    t.field("food_hamburgerMeat", &OrderPanel::food_hamburgerMeat);
    t.operation("CheckStocks", &OrderPanel::CheckStocks);
    t.operation("ORDER_CHOCOLATE_BTN", &OrderPanel::ORDER_CHOCOLATE_BTN);
    t.operation("ORDER_COKE_BTN", &OrderPanel::ORDER_COKE_BTN);
    t.operation("ORDER_ENERGY_BTN", &OrderPanel::ORDER_ENERGY_BTN);
    t.operation("ORDER_HOTDOG_BTN", &OrderPanel::ORDER_HOTDOG_BTN);
    t.operation("ORDER_WATER_BTN", &OrderPanel::ORDER_WATER_BTN);
    t.operation("ORDER_HAMBURGER_BTN", &OrderPanel::ORDER_HAMBURGER_BTN);
}

namespace {
// An unlinked record counts as a stock of 0, so its label reads "0" and its button stays disabled.
int stockOf(const Food* record) { return record ? record->stock() : 0; }

void show(Label* label, const Food* record) {
    if (label) label->text = std::to_string(stockOf(record));
}

// Sets the state both ways, so a button disabled by an empty stock comes back once there is stock
// again.
void allow(Button* button, bool on) {
    if (button) button->clickable = on;
}
} // namespace

void OrderPanel::onEnable() { CheckStocks(); }

void OrderPanel::CheckStocks() {
    show(chocolateTxt, food_chocolate);
    show(coketxt, food_coke);
    show(energyDrinkTxt, food_energy);
    // The hot dog label counts sausages; the bread has a label of its own.
    show(hotdogTxt, food_sausage);
    show(hotdogBreadTxt, food_hotdogbread);
    show(waterTxt, food_water);
    show(hamburgerBreadTxt, food_hamburgerBread);
    show(hamburgerMeatTxt, food_hamburgerMeat);

    allow(chocoButton, stockOf(food_chocolate) > 0);
    allow(cokeButton, stockOf(food_coke) > 0);
    allow(energyDrinkButton, stockOf(food_energy) > 0);
    allow(waterButton, stockOf(food_water) > 0);
    // A dish of two parts needs one of each: with 3 breads and 0 sausages the hot dog button is
    // off.
    allow(hotdogButton, stockOf(food_hotdogbread) > 0 && stockOf(food_sausage) > 0);
    allow(hamburgerButton, stockOf(food_hamburgerBread) > 0 && stockOf(food_hamburgerMeat) > 0);
}

// Serves one item made from first and, for a dish of two parts, second, which is null otherwise.
// It must be reached only while the stock is there, as the buttons ensure.
void OrderPanel::order(Food* first, Food* second, const Template* served) {
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(sounds->dinnerBell, 0.2f, 0);
    if (first) first->takeOne();
    if (second) second->takeOne();
    if (served) {
        // Without a linked orderPos the item appears at the panel's own position.
        const Vec3 at = orderPos ? orderPos->transform().position() : transform().position();
        GameObject& item = engine().templates().spawn(scene(), *served, at, Quat::identity());
        // Enabled on the spawned item whatever its state in the template; an item without a box
        // collider is left as it is.
        if (auto* box = item.getComponent<BoxCollider>()) box->setEnabled(true);
    }
    // Has to follow the taking of stock: if this order used the last unit, the button goes off
    // before it can be pressed again.
    CheckStocks();
}

void OrderPanel::ORDER_CHOCOLATE_BTN() { order(food_chocolate, nullptr, choco); }
void OrderPanel::ORDER_COKE_BTN() { order(food_coke, nullptr, coke); }
void OrderPanel::ORDER_ENERGY_BTN() { order(food_energy, nullptr, energyDrink); }
// Both records here are the two that CheckStocks tests for this button; changing one place means
// changing the other.
void OrderPanel::ORDER_HOTDOG_BTN() { order(food_hotdogbread, food_sausage, hotdog); }
void OrderPanel::ORDER_WATER_BTN() { order(food_water, nullptr, water); }
void OrderPanel::ORDER_HAMBURGER_BTN() { order(food_hamburgerMeat, food_hamburgerBread, hamburger); }

} // namespace bl
