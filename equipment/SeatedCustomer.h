#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace bl {

// What a seat needs of the customer sitting at it: how long its session still runs and the food it
// ordered arriving. The customer's own class implements it, so the seats know no customer class.
class SeatedCustomer : public Component {
public:
    static constexpr std::string_view TypeName = "SeatedCustomer";

    // Seconds of session left.
    virtual float sessionLeft() const = 0;
    // The ordered food landed on the customer's seat.
    virtual void OrderDelivered(std::string itemName, float price) = 0;
};

} // namespace bl
