#pragma once
#include <string>

#include "core/NamedSlots.h"

namespace bl {

// What happens beyond the seat when an order reaches it (the seated customer itself is told
// through SeatedCustomer). Filled by customers.
class SeatHooks {
public:
    // The seat's name and what the order brought in.
    NamedSlots<const std::string&, float> orderDelivered{
        "delivery pop-up", // customers: the desktop's order-taken pop-up
    };
};

} // namespace bl
