#pragma once
#include "platform/scene/Ref.h"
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

    Ref<GameObject> sleepPanel;     // the full-screen sleep picture
    Ref<AudioSource> alarmAudio;    // the alarm clock; rings while enabled
    Ref<Animator> savedAnim;        // the saved-game notice; trigger "saved" once all is on disk
    Ref<GameObject> civilNoComeInfo; // "no more customers today", gone in the morning

    // Starts the night (the caller has faded the screen and frozen the player).
    void Sleep();

    void awake() override;
    ~SleepManager() override;

private:
    Routine night();
};

} // namespace bl
