#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Label;

// One bill in the bills window: its amount and name.
class PayBill : public Component {
    BL_COMPONENT(PayBill)
public:
    Ref<Label> txtprice;
    Ref<Label> txtbillName;
    int billPrice = 0; // whole currency units
    std::string billName;

    // Writes the amount and the name into the entry's labels.
    void showBill();
};

} // namespace bl
