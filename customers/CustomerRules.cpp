#include "customers/CustomerRules.h"

#include "customers/OrderTaker.h"
#include "equipment/SeatHooks.h"
#include "platform/scene/Engine.h"

namespace bl {

void registerCustomerRules(Engine& engine) {
    engine.service<SeatHooks>().orderDelivered.fill("delivery pop-up", [](const std::string& seat, float price) {
        if (OrderTaker::Instance) OrderTaker::Instance->GenerateOrderTaker(seat, price);
    });
}

} // namespace bl
