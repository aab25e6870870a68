#include "customers/CustomerRules.h"

#include "core/SaveSequence.h"
#include "customers/Bill.h"
#include "customers/BillGenerator.h"
#include "customers/BillSaveManager.h"
#include "customers/CommentManager.h"
#include "customers/CivilManager.h"
#include "customers/OrderTaker.h"
#include "desktop/DesktopWindows.h"
#include "desktop/NotificationBadge.h"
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
    // Opening the bills window collects its bills and their total, and puts out the new-bill badge.
    engine.service<DesktopWindows>().opened.fill("bills", [](ComputerController&) {
        if (BillGenerator::Instance) NotificationBadge::putOut(BillGenerator::Instance->notification);
        if (Bill::Instance) Bill::Instance->BillOpened();
    });
    // The open bills are saved and loaded with the rest of the game.
    engine.service<SaveSequence>().save.fill("bills", [] {
        if (BillSaveManager::Instance) BillSaveManager::Instance->SaveAllItem();
    });
    engine.service<SaveSequence>().load.fill("bills", [] {
        if (BillSaveManager::Instance) BillSaveManager::Instance->LoadAllItem();
    });
    engine.service<NewDaySteps>().awake.fill("customers' wander", [](SleepManager& sleep) {
        if (auto* civils = sleep.scene().findComponent<CivilManager>()) civils->GoRandPosAllCivil();
    });
}

} // namespace bl
