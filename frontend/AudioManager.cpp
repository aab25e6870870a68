/*
 * Plays one-shot sound effects through a single source, each request running as its own routine. A
 * caller picks a clip from the fields and passes it to PlaySound, which starts playAfter; that
 * waits if asked to and then plays. Requests share no state but the source, so a waiting one does
 * not hold up the others.
 */
#include "frontend/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(AudioManager)

void AudioManager::describe(TypeBuilder<AudioManager>& t) {
    // A new clip needs a member in the header and a line here under the same spelling.
    t.field("mySource", &AudioManager::mySource);
    t.field("doorOpen", &AudioManager::doorOpen);
    t.field("doorClose", &AudioManager::doorClose);
    t.field("dropbox", &AudioManager::dropbox);
    t.field("buildSfx", &AudioManager::buildSfx);
    t.field("buttonClick", &AudioManager::buttonClick);
    t.field("cashRegister", &AudioManager::cashRegister);
    t.field("bDrop1", &AudioManager::bDrop1);
    t.field("bDrop2", &AudioManager::bDrop2);
    t.field("tableHammer", &AudioManager::tableHammer);
    t.field("tableHammer2", &AudioManager::tableHammer2);
    t.field("sign", &AudioManager::sign);
    t.field("switchLight", &AudioManager::switchLight);
    t.field("notification", &AudioManager::notification);
    t.field("dinnerBell", &AudioManager::dinnerBell);
    t.field("errorSfx", &AudioManager::errorSfx);
    t.field("lockedDoorSfx", &AudioManager::lockedDoorSfx);
    t.field("shutAlarm", &AudioManager::shutAlarm);
    t.field("fridgeClose", &AudioManager::fridgeClose);
    t.field("fridgeOpen", &AudioManager::fridgeOpen);
    t.field("w_doorOpen", &AudioManager::w_doorOpen);
    t.field("w_doorClose", &AudioManager::w_doorClose);
    t.field("dropBat", &AudioManager::dropBat);
    t.field("hitBodyBat", &AudioManager::hitBodyBat);
    t.field("swingBat", &AudioManager::swingBat);
    t.field("takeBat", &AudioManager::takeBat);
    t.field("token", &AudioManager::token);
    t.field("negativeErrorSfx", &AudioManager::negativeErrorSfx);
    t.field("burp", &AudioManager::burp);
    t.field("cough", &AudioManager::cough);
    t.field("newscratch", &AudioManager::newscratch);
    t.field("impact5", &AudioManager::impact5);
    t.field("shoot1", &AudioManager::shoot1);
    t.field("gameKeyboardSfx", &AudioManager::gameKeyboardSfx);
    t.field("gameMouseSfx", &AudioManager::gameMouseSfx);
    t.field("gameController", &AudioManager::gameController);
    t.field("bitcoinStart", &AudioManager::bitcoinStart);
    t.field("hackSfx", &AudioManager::hackSfx);
    t.field("broomSweeting", &AudioManager::broomSweeting);
    t.field("broomSweeting2", &AudioManager::broomSweeting2);
    t.field("broomSweeting3", &AudioManager::broomSweeting3);
    t.field("broomSweeting4", &AudioManager::broomSweeting4);
    t.field("broomSweeting5", &AudioManager::broomSweeting5);
    t.field("popup1", &AudioManager::popup1);
    t.field("popup2", &AudioManager::popup2);
    t.field("eat", &AudioManager::eat);
    t.field("click3", &AudioManager::click3);
    t.field("jumpscareSfx", &AudioManager::jumpscareSfx);
    t.field("takeItem", &AudioManager::takeItem);
    t.field("caseSfx", &AudioManager::caseSfx);
    t.field("casEndSfx", &AudioManager::casEndSfx);
    t.operation("PlaySound", &AudioManager::PlaySound);
}

AudioManager::~AudioManager() {
    // A manager that never became Instance leaves the registered one in place when it is
    // destroyed.
    if (Instance == this) Instance = nullptr;
}

void AudioManager::awake() {
    // Unlike a plain assignment, this keeps the first manager when another wakes. Once the
    // registered one is gone, a manager that woke earlier does not step in by itself.
    if (!Instance) Instance = this;
}

void AudioManager::PlaySound(AudioClip clip, float volume, float delay) {
    startRoutine(playAfter(std::move(clip), volume, delay));
}

// The parameters are taken by value because the routine can outlive the PlaySound call that
// started it; a reference to the caller's clip could dangle during the wait.
Routine AudioManager::playAfter(AudioClip clip, float volume, float delay) {
    // A zero or negative delay skips the wait entirely, while 0.5 holds the clip back for half a
    // second.
    if (delay > 0) co_await waitSeconds(delay);
    // The source is tested after the wait, as it may have disappeared meanwhile; the sound is then
    // dropped silently.
    if (mySource) mySource->playOneShot(clip, volume);
}

} // namespace bl
