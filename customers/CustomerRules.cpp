#include "customers/CustomerRules.h"

#include "customers/CommentManager.h"
#include "customers/CivilManager.h"
#include "customers/OrderTaker.h"
#include "desktop/DesktopWindows.h"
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
    // Opening the reviews window puts out the new-review badge.
    engine.service<DesktopWindows>().opened.fill("reviews", [](ComputerController&) {
        if (CommentManager::Instance) CommentManager::Instance->PutOutNotification();
    });
    engine.service<NewDaySteps>().awake.fill("customers' wander", [](SleepManager& sleep) {
        if (auto* civils = sleep.scene().findComponent<CivilManager>()) civils->GoRandPosAllCivil();
    });
}

} // namespace bl
