/*
 * Plugs behaviour into two slot tables: handlers for the tags of things the player looks at, and
 * steps of the new day. A handler sets the hint for its target and acts only when c.hand is set.
 * The steps look up the managers through their Instance pointers when they run, not when they are
 * registered, and a missing manager turns its step into nothing.
 */
#include "time/TimeRules.h"

#include "core/MessagePort.h"
#include "core/PrefKeys.h"
#include "core/SaveSequence.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Random.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"
#include "player/RayTagRegistry.h"
#include "time/DoorSign.h"
#include "time/FaderManager.h"
#include "time/NewDaySteps.h"
#include "time/SleepManager.h"
#include "time/TimerManager.h"
#include "time/switchLight.h"

namespace bl {
namespace {

using Ctx = RayTagRegistry::Context;

void useBed(const Ctx& c) {
    c.ray.hint(PlayerRaycast::SleepHint);
    if (!c.hand) return;
    Engine& engine = c.ray.engine();
    // Sleep is allowed from 21:00 to 04:59.
    const float now = TimerManager::Instance ? TimerManager::Instance->game_Time : 0.0f;
    // The range spans midnight, so its halves are joined with "or": 23.30 passes the first test,
    // 4.59 the second, and 5.00 fails both. With no clock the time reads 0 and sleep is allowed.
    if (now >= 21.0f || now < 5.0f) {
        // Fade and freeze come first because Sleep relies on its caller for both; its routine
        // thaws the player at the end.
        if (FaderManager::Instance) FaderManager::Instance->FaderOn();
        if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Freeze();
        if (SleepManager::Instance) SleepManager::Instance->Sleep();
        engine.log().info("sleep");
    } else if (auto text = c.ray.hintText(PlayerRaycast::SleepLater)) {
        engine.service<MessagePort>().warning(*text);
    }
}

void useDoorSign(const Ctx& c) {
    auto* sign = c.target.getComponent<DoorSign>();
    // While cafeDelay is false the sign gives no hint either; a light switch keeps its hint during
    // its own delay.
    if (!sign || !c.ray.cafeDelay) return;
    c.ray.hint(sign->cafeIsOpen ? PlayerRaycast::CloseCafe : PlayerRaycast::OpenCafe);
    if (!c.hand) return;
    c.ray.cafeDelay = false;
    c.ray.invoke("cafedelllay", 1.1);
    if (sign->cafeIsOpen) sign->CloseCafe();
    else sign->OpenCafe();
}

void useSwitch(const Ctx& c) {
    auto* sw = c.target.getComponent<switchLight>();
    if (!sw) return;
    c.ray.hint(sw->isOpen ? PlayerRaycast::CloseLight : PlayerRaycast::OpenLight);
    if (!c.hand || !c.ray.lightDelay) return;
    c.ray.lightDelay = false;
    c.ray.invoke("lightdellay", 0.3);
    if (sw->isOpen) sw->CloseLight();
    else sw->OpenLight();
}

void countDown(PrefStore& prefs, std::string_view key) {
    // Stops at 0: a stored 2 becomes 1, then 0, and after that nothing is written.
    if (const int left = prefs.getInt(key); left > 0) prefs.setInt(key, left - 1);
}

} // namespace

void registerTimeRules(Engine& engine) {
    auto& tags = engine.service<RayTagRegistry>().tags;
    tags.fill("bed", useBed);
    tags.fill("doorsign", useDoorSign);
    tags.fill("switch", useSwitch);

    auto& day = engine.service<NewDaySteps>();
    day.morning.fill("fader off", [](SleepManager&) {
        if (FaderManager::Instance) FaderManager::Instance->FaderOff();
    });
    day.morning.fill("morning time", [](SleepManager& sleep) {
        // Both bounds are clock notation, so 8.45 means 08:45 and the drawn minutes stay below
        // .59.
        if (TimerManager::Instance) TimerManager::Instance->game_Time = sleep.engine().random().range(8.0f, 8.45f);
    });
    day.morning.fill("no-customers note", [](SleepManager& sleep) {
        if (sleep.civilNoComeInfo) sleep.civilNoComeInfo->setActive(false);
    });
    day.morning.fill("police notice", [](SleepManager&) {
        // The day was already raised, so a game begun on day 1 gets its first notice on the
        // morning of day 3, then on day 6.
        if (TimerManager::Instance && TimerManager::Instance->day % 3 == 0) TimerManager::Instance->PoliceRaidOnToday();
    });
    day.morning.fill("protection count",
                     [](SleepManager& sleep) { countDown(sleep.engine().prefs(), PrefKeys::protectedtime); });
    day.morning.fill("adblock count", [](SleepManager& sleep) { countDown(sleep.engine().prefs(), PrefKeys::adblockTime); });
    day.awake.fill("save", [](SleepManager& sleep) { sleep.engine().service<SaveSequence>().save.run(); });
}

} // namespace bl
