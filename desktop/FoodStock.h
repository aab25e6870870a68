#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Label;

// One ingredient or drink of the kitchen: its stock lives only in the store under `objPrefs` (a
// missing key is none), one unit costs `price`. The row's labels show the stock and the price.
class FoodStock : public Component {
    BL_COMPONENT(FoodStock)
public:
    std::string objPrefs;
    float price = 0;
    Ref<Label> amountTxt;
    Ref<Label> priceTxt;

    int stock() const;
    // Buys one unit for `price` as a purchase; false, with nothing changed, when the cash is short.
    bool buyOne();
    // Takes one unit out of the stock; never below 0.
    void takeOne();

    void update() override;
};

} // namespace bl
