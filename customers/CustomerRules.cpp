#include "customers/CustomerRules.h"

#include "customers/CivilManager.h"
#include "customers/OrderTaker.h"
#include "equipment/SeatHooks.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "time/NewDaySteps.h"
#include "time/SleepManager.h"

namespace bl {

void registerCustomerRules(Engine& engine) {
    engine.service<SeatHooks>().orderDelivered.fill("delivery pop-up", [](const std::string& seat, float price) {
        if (OrderTaker::Instance) OrderTaker::Instance->GenerateOrderTaker(seat, price);
    });
    engine.service<NewDaySteps>().awake.fill("customers' wander", [](SleepManager& sleep) {
        if (auto* civils = sleep.scene().findComponent<CivilManager>()) civils->GoRandPosAllCivil();
    });
}

} // namespace bl
