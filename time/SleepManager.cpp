#include "time/SleepManager.h"

#include "core/PrefKeys.h"
#include "desktop/SalemanManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"
#include "player/PlayerMotorFunction.h"
#include "time/FaderManager.h"
#include "time/TimerManager.h"

namespace bl {

BL_DEFINE_TYPE(SleepManager)

void SleepManager::describe(TypeBuilder<SleepManager>& t) {
    t.field("sleepPanel", &SleepManager::sleepPanel);
    t.field("alarmAudio", &SleepManager::alarmAudio);
    t.field("savedAnim", &SleepManager::savedAnim);
    t.field("civilNoComeInfo", &SleepManager::civilNoComeInfo);
    t.operation("Sleep", &SleepManager::Sleep);
}

void SleepManager::awake() { Instance = this; }

SleepManager::~SleepManager() {
    if (Instance == this) Instance = nullptr;
}

void SleepManager::Sleep() { startRoutine(night()); }

namespace {
void countDown(PrefStore& prefs, std::string_view key) {
    if (const int left = prefs.getInt(key); left > 0) prefs.setInt(key, left - 1);
}
} // namespace

Routine SleepManager::night() {
    co_await waitSeconds(1.0);
    if (sleepPanel) sleepPanel->setActive(true);
    co_await waitSeconds(3.0);

    if (alarmAudio) alarmAudio->setEnabled(true);
    if (TimerManager::Instance) ++TimerManager::Instance->day;
    co_await waitSeconds(1.0);

    if (sleepPanel) sleepPanel->setActive(false);
    if (SalemanManager::Instance) SalemanManager::Instance->OpenNewItems();
    if (FaderManager::Instance) FaderManager::Instance->FaderOff();
    if (TimerManager::Instance) {
        // A morning time from 08:00 to 08:45.
        TimerManager::Instance->game_Time = engine().random().range(8.0f, 8.45f);
        if (TimerManager::Instance->day % 3 == 0) TimerManager::Instance->PoliceRaidOnToday();
    }
    if (civilNoComeInfo) civilNoComeInfo->setActive(false);
    countDown(engine().prefs(), PrefKeys::protectedtime);
    countDown(engine().prefs(), PrefKeys::adblockTime);
    if (alarmAudio) alarmAudio->setEnabled(true);
    co_await waitSeconds(0.6);

    // The notice says the game was saved: not while the store holds values it could not write
    // (the warning banner tells that instead).
    if (savedAnim && !engine().prefs().health().failing) savedAnim->setTrigger("saved");
    if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Defrost();
}

} // namespace bl
