/*
 * Gives the seating animation's events something to call. The sound methods each hand their own
 * clip and volume to play, and the camera methods pass straight on to the EnterComputerManager. No
 * progress is kept here, so the order of sounds and hand-overs is that of the events alone.
 */
#include "player/ComputerAnimCamera.h"

#include "frontend/AudioManager.h"
#include "platform/scene/TypeBuilder.h"
#include "player/EnterComputerManager.h"

namespace bl {

BL_DEFINE_TYPE(ComputerAnimCamera)

void ComputerAnimCamera::describe(TypeBuilder<ComputerAnimCamera>& t) {
    t.field("enterComputerManager", &ComputerAnimCamera::enterComputerManager);
    t.field("chair", &ComputerAnimCamera::chair);
    t.field("keyboard", &ComputerAnimCamera::keyboard);
    t.field("mouse", &ComputerAnimCamera::mouse);
    t.operation("ChairSFX", &ComputerAnimCamera::ChairSFX);
    t.operation("KeyboardSFX", &ComputerAnimCamera::KeyboardSFX);
    t.operation("MouseSFX", &ComputerAnimCamera::MouseSFX);
    t.operation("OpenComputerCamera", &ComputerAnimCamera::OpenComputerCamera);
    t.operation("ExitComputerCamera", &ComputerAnimCamera::ExitComputerCamera);
}

namespace {

// The sounds all go through here, so without an AudioManager the events pass silently instead of
// using a null instance.
void play(const AudioClip& clip, float volume) {
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(clip, volume, 0);
}

} // namespace

void ComputerAnimCamera::ChairSFX() { play(chair, 0.5f); }
void ComputerAnimCamera::KeyboardSFX() { play(keyboard, 0.5f); }
void ComputerAnimCamera::MouseSFX() { play(mouse, 1.0f); }

// With no manager assigned the event is ignored.
void ComputerAnimCamera::OpenComputerCamera() {
    if (enterComputerManager) enterComputerManager->openComputerCamera();
}

void ComputerAnimCamera::ExitComputerCamera() {
    if (enterComputerManager) enterComputerManager->exitComputerCamera();
}

} // namespace bl
