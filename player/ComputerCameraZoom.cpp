/*
 * Runs the computer's power state and the zoom of its camera. update reads the keys: one starts
 * the boot routine, one sends the player out of the seat through EnterComputerManager, one flips
 * focus, and the camera then eases towards whichever view focus selects. computerisOpen is also
 * read by EnterComputerManager, which keeps this object active after standing up only while it is
 * true. Shutdown undoes both a finished boot and one still under way.
 */
#include "player/ComputerCameraZoom.h"

#include <algorithm>

#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Quat.h"
#include "platform/time/Random.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/EnterComputerManager.h"
#include "player/InputNames.h"

namespace bl {

BL_DEFINE_TYPE(ComputerCameraZoom)

void ComputerCameraZoom::describe(TypeBuilder<ComputerCameraZoom>& t) {
    t.field("enterComputerManager", &ComputerCameraZoom::enterComputerManager);
    t.field("zoomQuaternion", &ComputerCameraZoom::zoomQuaternion);
    t.field("zoomCamFov", &ComputerCameraZoom::zoomCamFov);
    t.field("simpleMouse", &ComputerCameraZoom::simpleMouse);
    t.field("computerCam", &ComputerCameraZoom::computerCam);
    t.field("Lookspeed", &ComputerCameraZoom::Lookspeed);
    t.field("focus", &ComputerCameraZoom::focus);
    t.field("computerTips", &ComputerCameraZoom::computerTips);
    t.field("spaceTips", &ComputerCameraZoom::spaceTips);
    t.field("computerisOpen", &ComputerCameraZoom::computerisOpen);
    t.field("loadingIcon", &ComputerCameraZoom::loadingIcon);
    t.field("blackBg", &ComputerCameraZoom::blackBg);
    t.field("normalBg", &ComputerCameraZoom::normalBg);
    t.field("computerStartSfx", &ComputerCameraZoom::computerStartSfx);
    t.field("computerSource", &ComputerCameraZoom::computerSource);
    t.field("cameraTransform", &ComputerCameraZoom::cameraTransform);
    t.operation("ComputerCameraIsOpen", &ComputerCameraZoom::ComputerCameraIsOpen);
    t.operation("Shutdown", &ComputerCameraZoom::Shutdown);
}

namespace {

void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Stops exactly on the target instead of stepping past it. With a rate of 15 a second and a frame
// of 0.1 s, 60 goes to 58.5; the whole way from 60 to 30 takes 2 seconds.
float moveTowards(float current, float target, float maxDelta) {
    if (current < target) return std::min(current + maxDelta, target);
    return std::max(current - maxDelta, target);
}

} // namespace

void ComputerCameraZoom::ComputerCameraIsOpen() {
    show(computerTips, true);
    show(spaceTips, !computerisOpen);
}

void ComputerCameraZoom::Shutdown() {
    // A shut-down in the middle of booting must not bring the desktop up afterwards.
    if (booting_) stopRoutine(booting_);
    // Cleared along with the routine, so a later Shutdown does not try to stop a boot that has
    // gone.
    booting_ = 0;
    show(loadingIcon, false);
    computerisOpen = false;
    show(spaceTips, true);
    show(blackBg, true);
    show(normalBg, false);
}

void ComputerCameraZoom::update() {
    Input& input = engine().input();
    const float dt = static_cast<float>(engine().time().deltaTime);
    EnterComputerManager* seat = enterComputerManager;
    const bool seated = seat && seat->enterComputer && seat->enterComputerCompleted;

    if (input.buttonDown(InputNames::startpc) && !computerisOpen) {
        // True from the key press, not from the end of the boot, so pressing again while it loads
        // cannot start a second boot.
        computerisOpen = true;
        show(spaceTips, false);
        booting_ = startRoutine(boot());
    }
    if (input.buttonDown(InputNames::exit) && seated) {
        seat->ExitComputer();
        show(computerTips, false);
    }
    // A running computer keeps this object alive while the player walks: the zoom answers only to
    // a player in the seat, so nobody comes back to a view zoomed by a key pressed elsewhere.
    if (input.buttonDown(InputNames::focus) && seated) focus = !focus;

    if (computerCam)
        computerCam->fieldOfView = moveTowards(computerCam->fieldOfView, focus ? zoomCamFov : normalFov, dt * fovSpeed);
    if (focus) turnToZoomView(dt);
}

void ComputerCameraZoom::turnToZoomView(float dt) {
    if (!cameraTransform || !zoomQuaternion) return;
    Transform& cam = cameraTransform->transform();
    // The zoom target's offset from the camera is read as Euler angles, not as a direction.
    const Quat target = Quat::euler(zoomQuaternion->transform().position() - cam.position());
    // Covers a share of the remaining turn each frame: with Lookspeed 3 and a frame of 0.02 s that
    // is 6 percent. The clamp keeps a frame longer than a third of a second from overshooting.
    cam.setRotation(Quat::slerp(cam.rotation(), target, std::clamp(dt * Lookspeed, 0.0f, 1.0f)));
}

Routine ComputerCameraZoom::boot() {
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(computerStartSfx, 0.6f, 0);
    co_await waitSeconds(3.5);
    if (computerSource) computerSource->setEnabled(true);
    show(loadingIcon, true);
    // With the 3.5 seconds before it, the desktop appears 6.5 to 8.5 seconds after the key press.
    co_await waitSeconds(engine().random().range(3.0f, 5.0f));
    show(loadingIcon, false);
    show(blackBg, false);
    show(normalBg, true);
    // The boot is over, so Shutdown has no routine left to stop.
    booting_ = 0;
}

} // namespace bl
