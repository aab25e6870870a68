#pragma once
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;
class AudioSource;
class GameObject;

// Ends the day when the player goes to bed: the sleep picture, the alarm clock, the next day's number
// and a morning time, then the player wakes up and may move again.
class SleepManager : public Component {
    BL_COMPONENT(SleepManager)
public:
    static inline SleepManager* Instance = nullptr;

    GameObject* sleepPanel = nullptr;     // the full-screen sleep picture
    AudioSource* alarmAudio = nullptr;    // the alarm clock; rings while enabled
    Animator* savedAnim = nullptr;        // the saved-game notice; trigger "saved" once all is on disk
    GameObject* civilNoComeInfo = nullptr; // "no more customers today", gone in the morning

    // Starts the night (the caller has faded the screen and frozen the player).
    void Sleep();

    void awake() override;
    ~SleepManager() override;

private:
    Routine night();
};

} // namespace bl
