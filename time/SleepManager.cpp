/*
 * Plays the night as one routine started by Sleep: the panel appears after one second, the alarm
 * and the new day number come three seconds later, and after one more second the panel goes and
 * the morning steps run. The player is released 0.6 seconds after that, and the awake steps come
 * last.
 */
#include "time/SleepManager.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"
#include "player/PlayerMotorFunction.h"
#include "time/NewDaySteps.h"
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

Routine SleepManager::night() {
    co_await waitSeconds(1.0);
    if (sleepPanel) sleepPanel->setActive(true);
    co_await waitSeconds(3.0);

    if (alarmAudio) alarmAudio->setEnabled(true);
    // Raised before the morning steps run, because the police notice tests the new day number.
    if (TimerManager::Instance) ++TimerManager::Instance->day;
    co_await waitSeconds(1.0);

    if (sleepPanel) sleepPanel->setActive(false);
    const NewDaySteps& steps = engine().service<NewDaySteps>();
    // The routine does not wait between these steps, so they share one moment of the night.
    steps.morning.run(*this);
    if (alarmAudio) alarmAudio->setEnabled(true);
    co_await waitSeconds(0.6);

    // The notice says the game was saved: not while the store holds values it could not write
    // (the warning banner tells that instead).
    if (savedAnim && !engine().prefs().health().failing) savedAnim->setTrigger("saved");
    if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Defrost();
    steps.awake.run(*this);
}

} // namespace bl
