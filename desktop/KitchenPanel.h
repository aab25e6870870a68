#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class FoodStock;
class Label;

// The kitchen-supplies window: each press buys one unit of an ingredient or drink into the
// kitchen's stock, when the cash allows (the till rings), else nothing changes (a click sounds).
class KitchenPanel : public Component {
    BL_COMPONENT(KitchenPanel)
public:
    Ref<FoodStock> coke;
    Ref<FoodStock> energy;
    Ref<FoodStock> chocolate;
    Ref<FoodStock> meat;
    Ref<FoodStock> sausage;
    Ref<FoodStock> hotdogbread;
    Ref<FoodStock> hamburgerBread;
    Ref<FoodStock> water;
    Ref<Label> moneyTxt;

    void update() override;

    void BuyCoke();
    void BuyEnergy();
    void BuyChocolate();
    void BuyTomato();   // hamburger meat
    void BuySausage();
    void HotDogBread();
    void BuyPatato();   // hamburger bread
    void BuyWater();

private:
    void buy(FoodStock* record);
};

} // namespace bl
