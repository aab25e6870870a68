#pragma once
#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace bl {

class AudioSource;

// The game's short sound effects, one clip per effect, played on demand on one source so that any
// part of the game can play a named effect at a chosen volume, now or after a delay.
class AudioManager : public Component {
    BL_COMPONENT(AudioManager)
public:
    // The first sound player to wake keeps the role; a later one plays only through its own object.
    inline static AudioManager* Instance = nullptr;

    Ref<AudioSource> mySource;
    AudioClip doorOpen;
    AudioClip doorClose;
    AudioClip dropbox;
    AudioClip buildSfx;
    AudioClip buttonClick;
    AudioClip cashRegister;
    AudioClip bDrop1;
    AudioClip bDrop2;
    AudioClip tableHammer;
    AudioClip tableHammer2;
    AudioClip sign;
    AudioClip switchLight;
    AudioClip notification;
    AudioClip dinnerBell;
    AudioClip errorSfx;
    AudioClip lockedDoorSfx;
    AudioClip shutAlarm;
    AudioClip fridgeClose;
    AudioClip fridgeOpen;
    AudioClip w_doorOpen;
    AudioClip w_doorClose;
    AudioClip dropBat;
    AudioClip hitBodyBat;
    AudioClip swingBat;
    AudioClip takeBat;
    AudioClip token;
    AudioClip negativeErrorSfx;
    AudioClip burp;
    AudioClip cough;
    AudioClip newscratch;
    AudioClip impact5;
    AudioClip shoot1;
    AudioClip gameKeyboardSfx;
    AudioClip gameMouseSfx;
    AudioClip gameController;
    AudioClip bitcoinStart;
    AudioClip hackSfx;
    AudioClip broomSweeting;
    AudioClip broomSweeting2;
    AudioClip broomSweeting3;
    AudioClip broomSweeting4;
    AudioClip broomSweeting5;
    AudioClip popup1;
    AudioClip popup2;
    AudioClip eat;
    AudioClip click3;
    AudioClip jumpscareSfx;
    AudioClip takeItem;
    AudioClip caseSfx;
    AudioClip casEndSfx;

    AudioManager() = default;
    // Lets go of Instance when it is the one registered, so that it never points past its scene.
    ~AudioManager() override;

    void awake() override;

    // Plays `clip` once on mySource at `volume` after `delay` scaled seconds (0: now). Any number of
    // sounds may wait or overlap.
    void PlaySound(AudioClip clip, float volume, float delay);

private:
    Routine playAfter(AudioClip clip, float volume, float delay);
};

} // namespace bl
