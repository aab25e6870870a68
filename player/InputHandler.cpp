/*
 * Axes and buttons are polled each frame and written into two shared records, either of which may
 * be absent. Running is derived from the forward axis crossing a threshold, with the previous
 * frame's side kept in `forwardPushed_`.
 */
#include "player/InputHandler.h"

#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "player/CameraInputData.h"
#include "player/InputNames.h"
#include "player/MovementInputData.h"

namespace bl {

BL_DEFINE_TYPE(InputHandler)

void InputHandler::describe(TypeBuilder<InputHandler>& t) {
    t.field("cameraInputData", &InputHandler::cameraInputData);
    t.field("movementInputData", &InputHandler::movementInputData);
}

void InputHandler::start() {
    if (cameraInputData) cameraInputData->ResetInput();
    if (movementInputData) movementInputData->ResetInput();
    // Cleared along with the records, so a stick already held forward at start counts as a new
    // push and begins a run.
    forwardPushed_ = false;
}

void InputHandler::update() {
    const Input& input = engine().input();
    const float dt = static_cast<float>(engine().time().deltaTime);

    if (cameraInputData)
        cameraInputData->m_inputVector = {input.axis(InputNames::lookX) * dt * lookScale,
                                          input.axis(InputNames::lookY) * dt * lookScale};

    if (MovementInputData* move = movementInputData) {
        move->m_inputVector = {input.axis(InputNames::horizontal), input.axis(InputNames::vertical)};
        // Forward values of 0.5, 0.9, 0.9 and 0.5 over four frames give a run click on the second,
        // neither flag on the third and a release on the fourth.
        const bool pushed = move->m_inputVector.y > runThreshold;
        move->m_runClicked = pushed && !forwardPushed_;
        move->m_runReleased = !pushed && forwardPushed_;
        forwardPushed_ = pushed;
        // The running flag changes only at a crossing and otherwise keeps its value.
        if (move->m_runClicked) move->m_isRunning = true;
        if (move->m_runReleased) move->m_isRunning = false;
        move->m_jumpClicked = input.buttonDown(InputNames::jump);
        move->m_crouchClicked = input.buttonDown(InputNames::crouch);
    }
}

} // namespace bl
