/*
 * Watches the game clock and, inside a dispatch window, sends idle customers to look for seats.
 * update() raises the request flag and calls SendCustomer(), which takes the lock and starts one
 * routine for a first customer plus a batch sized by ready seats and price level. Each routine
 * picks from the ready list, rebuilds it, waits, then releases the lock. Beggar, thief and
 * inspection go out through VisitorHooks, so this class needs no knowledge of them.
 */
#include "customers/CivilManager.h"

#include "customers/Civil.h"
#include "customers/VisitorHooks.h"
#include "desktop/Prices.h"
#include "equipment/CheckCafeComputers.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"
#include "time/TimerManager.h"

namespace bl {

BL_DEFINE_TYPE(CivilManager)

void CivilManager::describe(TypeBuilder<CivilManager>& t) {
    t.field("civils", &CivilManager::civils);
    t.field("readyToCustomerCivil", &CivilManager::readyToCustomerCivil);
    t.field("civilNoComeInfo", &CivilManager::civilNoComeInfo);
    t.field("sendedNewCustomer", &CivilManager::sendedNewCustomer);
    t.field("customerProcessCompleted", &CivilManager::customerProcessCompleted);
    t.field("sentCount", &CivilManager::sentCount);
    t.operation("GoRandPosAllCivil", &CivilManager::GoRandPosAllCivil);
    t.operation("CheckCustomers", &CivilManager::CheckCustomers);
    t.operation("SendCustomer", &CivilManager::SendCustomer);
    t.operation("newCustomerLoop", &CivilManager::newCustomerLoop);
}

// Run once the scene's customers have all woken, so that every one of them is found.
void CivilManager::start() { CheckCustomers(); }

void CivilManager::update() {
    const TimerManager* clock = TimerManager::Instance;
    if (!clock) return;
    const float now = clock->game_Time;
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        // True on every frame of a window, so the request is repeated each frame and the lock in
        // SendCustomer() holds back the extras. If the lock clears while the window is still open,
        // another dispatch follows.
        if (!(windows[i].lower < now && now < windows[i].upper)) continue;
        sendedNewCustomer = true;
        SendCustomer();
        if (i + 1 == std::size(windows) && civilNoComeInfo) civilNoComeInfo->setActive(true);
    }
}

// Rebuilds both lists from the scene, so earlier contents and indices into them are no longer
// valid afterwards.
void CivilManager::CheckCustomers() {
    civils.clear();
    readyToCustomerCivil.clear();
    for (Civil* c : scene().findComponents<Civil>()) civils.emplace_back(c);
    for (const Ref<Civil>& c : civils)
        if (c->civilEnum == CivilEnum::Idle && !c->payeable) readyToCustomerCivil.push_back(c);
}

// Thresholds are tested from the highest down: 17 ready seats give 8. Below 4 the result is 0 and
// only the first customer is sent.
int CivilManager::batchFor(int ready) {
    if (ready >= 30) return 14;
    if (ready >= 25) return 12;
    if (ready >= 20) return 10;
    if (ready >= 15) return 8;
    if (ready >= 10) return 7;
    if (ready >= 8) return 6;
    if (ready >= 6) return 5;
    if (ready >= 4) return 3;
    return 0;
}

// Levels 1 and 2 enlarge the batch, 4 and 5 shrink it, and any other level leaves it unchanged. A
// batch of 7 becomes 10 at level 1 (10.5 truncated) and 4 at level 5 (4.67 truncated).
int CivilManager::byPriceLevel(int n, int level) {
    const double d = n;
    switch (level) {
    case 1: return static_cast<int>(d * 1.5);
    case 2: return static_cast<int>(d * 1.25);
    case 4: return static_cast<int>(d / 1.25);
    case 5: return static_cast<int>(d / 1.5);
    default: return n;
    }
}

void CivilManager::SendCustomer() {
    if (!sendedNewCustomer || customerProcessCompleted) return;
    const VisitorHooks& hooks = engine().service<VisitorHooks>();
    // Tested only when a dispatch gets past the lock, so an inspection begins with a dispatch at
    // or after the raid time, not at the exact moment.
    if (TimerManager* clock = TimerManager::Instance;
        clock && clock->_policeRaidToday && clock->game_Time >= static_cast<float>(clock->_raidTime))
        hooks.visits.call("police inspection");
    sendedNewCustomer = false;
    customerProcessCompleted = true;
    startRoutine(sendOne(firstCustomerWait));
    const int ready = CheckCafeComputers::Instance ? CheckCafeComputers::Instance->totalReadyCount : 0;
    if (const int n = batchFor(ready); n > 0) newCustomerLoop(n);

    Random& random = engine().random();
    bool beggarOut = false;
    hooks.out.call("beggar", beggarOut);
    // One draw serves both cases: a beggar who is out leaves with a chance of about 60%, otherwise
    // one comes with about 30%.
    const float r = random.value();
    if (beggarOut) {
        if (r > 0.4f) hooks.visits.call("beggar leaves");
    } else if (r > 0.7f) {
        hooks.visits.call("beggar");
    }
    bool thiefOut = false;
    hooks.out.call("thief", thiefOut);
    // Two draws must both pass, about 0.2 * 0.25 = 5% per dispatch. The second is drawn only if
    // the first passes and no thief is out, so the number of values taken from the shared random
    // stream varies.
    if (random.value() > 0.8f && !thiefOut && random.value() > 0.75f) hooks.visits.call("thief");
}

void CivilManager::newCustomerLoop(int loopCount) {
    // Without a Prices instance the middle level 3 applies, which keeps the batch size as it is.
    const int level = Prices::Instance ? Prices::Instance->cafePriceCounter : 3;
    const int n = byPriceLevel(loopCount, level);
    for (int i = 0; i < n; ++i) startRoutine(sendOne(batchWait));
}

Routine CivilManager::sendOne(double wait) {
    if (!readyToCustomerCivil.empty()) {
        const int pick = engine().random().range(0, static_cast<int>(readyToCustomerCivil.size()));
        if (Civil* c = readyToCustomerCivil[static_cast<std::size_t>(pick)]) {
            ++sentCount;
            c->SetNewCustomer();
        }
    }
    // Refreshed before the wait, so a customer who is no longer idle drops out before the next
    // routine picks.
    CheckCustomers();
    co_await waitSeconds(wait);
    customerProcessCompleted = false;
    sendedNewCustomer = true;
}

void CivilManager::GoRandPosAllCivil() {
    for (const Ref<Civil>& c : civils)
        if (c) c->NewSleepRandPosition();
}

} // namespace bl
