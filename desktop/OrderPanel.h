#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Button;
class Food;
class GameObject;
class Label;
class Template;

// The kitchen-order window: a dish or drink made from the kitchen's stock appears on the kitchen
// counter at `orderPos`, for the player to carry to a customer. A button is clickable exactly when
// the stock it needs is there, so the handlers never take stock below 0.
class OrderPanel : public Component {
    BL_COMPONENT(OrderPanel)
public:
    Ref<GameObject> orderPos;

    Ref<Label> chocolateTxt;
    Ref<Label> coketxt;
    Ref<Label> energyDrinkTxt;
    Ref<Label> hotdogTxt;
    Ref<Label> waterTxt;
    Ref<Label> hamburgerMeatTxt;
    Ref<Label> hamburgerBreadTxt;
    Ref<Label> hotdogBreadTxt;

    Ref<Button> chocoButton;
    Ref<Button> cokeButton;
    Ref<Button> energyDrinkButton;
    Ref<Button> hotdogButton;
    Ref<Button> waterButton;
    Ref<Button> hamburgerButton;

    const Template* choco = nullptr;
    const Template* coke = nullptr;
    const Template* energyDrink = nullptr;
    const Template* hotdog = nullptr;
    const Template* water = nullptr;
    const Template* hamburger = nullptr;

    Ref<Food> food_coke;
    Ref<Food> food_energy;
    Ref<Food> food_chocolate;
    Ref<Food> food_sausage;
    Ref<Food> food_hotdogbread;
    Ref<Food> food_water;
    Ref<Food> food_hamburgerBread;
    Ref<Food> food_hamburgerMeat;

    // The window is shown: the labels and buttons follow the stock.
    void onEnable() override;
    void CheckStocks();

    void ORDER_CHOCOLATE_BTN();
    void ORDER_COKE_BTN();
    void ORDER_ENERGY_BTN();
    void ORDER_HOTDOG_BTN();
    void ORDER_WATER_BTN();
    void ORDER_HAMBURGER_BTN();

private:
    void order(Food* first, Food* second, const Template* served);
};

} // namespace bl
