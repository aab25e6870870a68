/*
 * Each frame this moves the object along its own axes from the held keys, turns it by the mouse
 * while `looking` is set, then slides it along its view by the wheel. The right mouse button is
 * read last, so pressing or releasing it changes the turning from the next frame on. StartLooking
 * and StopLooking change the flag and the engine's cursor together, and disabling the component
 * goes through StopLooking so that the pointer comes back.
 */
#include "player/FreeFlyCamera.h"

#include "platform/ui/Cursor.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/InputNames.h"

namespace bl {

BL_DEFINE_TYPE(FreeFlyCamera)

void FreeFlyCamera::describe(TypeBuilder<FreeFlyCamera>& t) {
    t.field("movementSpeed", &FreeFlyCamera::movementSpeed);
    t.field("fastMovementSpeed", &FreeFlyCamera::fastMovementSpeed);
    t.field("freeLookSensitivity", &FreeFlyCamera::freeLookSensitivity);
    t.field("zoomSensitivity", &FreeFlyCamera::zoomSensitivity);
    t.field("fastZoomSensitivity", &FreeFlyCamera::fastZoomSensitivity);
    t.field("looking", &FreeFlyCamera::looking);
    t.operation("StartLooking", &FreeFlyCamera::StartLooking);
    t.operation("StopLooking", &FreeFlyCamera::StopLooking);
}

void FreeFlyCamera::update() {
    namespace in = InputNames;
    const Input& input = engine().input();
    const bool fast = input.button(in::leftShift) || input.button(in::rightShift);
    // Scaled by frame time: at speed 10 a frame of 0.02 s moves 0.2 units, and at 100 with either
    // shift held, 2 units.
    const float speed = (fast ? fastMovementSpeed : movementSpeed) * static_cast<float>(engine().time().deltaTime);
    Transform& t = transform();

    auto held = [&](std::string_view a, std::string_view b = {}) {
        return input.button(a) || (!b.empty() && input.button(b));
    };
    // Directions add up without normalising, so W with D goes about 1.41 times as far as W alone,
    // and opposite keys cancel.
    Vec3 step{};
    if (held(in::keyA, in::arrowLeft)) step -= t.right();
    if (held(in::keyD, in::arrowRight)) step += t.right();
    if (held(in::keyW, in::arrowUp)) step += t.forward();
    if (held(in::keyS, in::arrowDown)) step -= t.forward();
    if (held(in::keyQ)) step += t.up();
    if (held(in::keyE)) step -= t.up();
    // These two follow the world's vertical however the view is pitched, while Q and E follow the
    // camera's own up.
    if (held(in::keyR, in::pageUp)) step += Vec3::up();
    if (held(in::keyF, in::pageDown)) step -= Vec3::up();
    t.setPosition(t.position() + step * speed);

    if (looking) {
        const Vec3 e = t.localEulerAngles();
        // The mouse axes already give motion per frame, so no frame time is applied. Writing zero
        // roll keeps the view from tilting.
        t.setLocalEulerAngles({e.x - input.axis(in::mouseY) * freeLookSensitivity,
                               e.y + input.axis(in::mouseX) * freeLookSensitivity, 0});
    }

    if (const float wheel = input.axis(in::mouseWheel); wheel != 0)
        t.setPosition(t.position() + t.forward() * wheel * (fast ? fastZoomSensitivity : zoomSensitivity));

    if (input.buttonDown(in::rightMouse)) StartLooking();
    else if (input.buttonUp(in::rightMouse)) StopLooking();
}

void FreeFlyCamera::onDisable() { StopLooking(); }

void FreeFlyCamera::StartLooking() {
    looking = true;
    engine().cursor().setVisible(false);
    engine().cursor().setLockState(Cursor::LockState::Locked);
}

void FreeFlyCamera::StopLooking() {
    looking = false;
    engine().cursor().setVisible(true);
    engine().cursor().setLockState(Cursor::LockState::None);
}

} // namespace bl
