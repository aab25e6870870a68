#pragma once
#include <string>

#include "equipment/SeatedCustomer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Message;

// What a customer is doing; the values are stored and compared as these integers.
enum class CivilEnum : int { Idle = 0, Customer = 1, Down = 2, CustomerArcade = 3, CustomerConsole = 4 };

// A customer character: wanders the street until sent in, takes a seat, plays, earns the cafe money,
// orders, and leaves owing what it earned.
class Civil : public SeatedCustomer {
    BL_COMPONENT(Civil)
public:
    float speed = 0;      // always walkSpeed or stopSpeed once set
    float walkSpeed = 1.6f;
    float stopSpeed = 0;
    CivilEnum civilEnum = CivilEnum::Idle;
    bool isFemale = false;
    bool dead = false;    // knocked down
    bool guilty = false;  // may be hit without a fine
    bool noPayEscape = false;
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
