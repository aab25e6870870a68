#pragma once
#include <string>

#include "equipment/SeatedCustomer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Message;

// A customer character. This is the part of it that the seats and the desktop use: what the
// customer owes, how happy it is, how long its session still runs and its order message.
class Civil : public SeatedCustomer {
    BL_COMPONENT(Civil)
public:
    bool payeable = false;   // owes money for a visit
    float payedPrice = 0;    // what the visit costs so far
    float happynies = 0;
    float sitTimer = 0;      // seconds of session left
    Ref<Message> myMessage; // the order message of the current order

    float sessionLeft() const override { return sitTimer; }
    // The ordered food landed on the customer's seat.
    void OrderDelivered(std::string itemName, float price) override;
};

} // namespace bl
