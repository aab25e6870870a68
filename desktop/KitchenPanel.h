#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Food;
class Label;

// The kitchen-supplies window: each press buys one unit of an ingredient or drink into the
// kitchen's stock, when the cash allows (the till rings), else nothing changes (a click sounds).
class KitchenPanel : public Component {
    BL_COMPONENT(KitchenPanel)
public:
    Ref<Food> coke;
    Ref<Food> energy;
    Ref<Food> chocolate;
    Ref<Food> meat;
    Ref<Food> sausage;
    Ref<Food> hotdogbread;
    Ref<Food> hamburgerBread;
    Ref<Food> water;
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
    void buy(Food* record);
};

} // namespace bl
