/*
 * Exposes the movement record's fields by name and clears them. ResetInput puts the vector at zero
 * and the flags at false, so HasInput answers false afterwards, and the components that share the
 * record see the cleared values from then on.
 */
#include "player/MovementInputData.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MovementInputData)

void MovementInputData::describe(TypeBuilder<MovementInputData>& t) {
    t.field("m_inputVector", &MovementInputData::m_inputVector);
    t.field("m_isRunning", &MovementInputData::m_isRunning);
    t.field("m_isCrouching", &MovementInputData::m_isCrouching);
    t.field("m_crouchClicked", &MovementInputData::m_crouchClicked);
    t.field("m_jumpClicked", &MovementInputData::m_jumpClicked);
    t.field("m_runClicked", &MovementInputData::m_runClicked);
    t.field("m_runReleased", &MovementInputData::m_runReleased);
    t.operation("ResetInput", &MovementInputData::ResetInput);
}

void MovementInputData::ResetInput() {
    m_inputVector = {};
    m_isRunning = m_isCrouching = false;
    m_crouchClicked = m_jumpClicked = m_runClicked = m_runReleased = false;
}

} // namespace bl
