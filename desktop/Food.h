#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Label;

// One ingredient or drink of the kitchen's stock, kept as an int under its own store key, and the
// row that shows it: how many are in stock and what one unit costs.
class Food : public Component {
    BL_COMPONENT(Food)
public:
    std::string objPrefs; // the store key of the stock; a missing key is none in stock
    float price = 0;      // what one unit costs to buy
    Ref<Label> amountTxt;
    Ref<Label> priceTxt;

    // The units in stock.
    int stock() const;
    // Buys one unit for `price` as a purchase; false, with nothing changed, when the cash is short.
    bool buyOne();
    // Takes one unit out of the stock; never below 0.
    void takeOne();

    // The price as the row shows it: the shortest decimal that reads back as `price`, then "$".
    static std::string priceLabel(float price);

    void update() override;
};

} // namespace bl
