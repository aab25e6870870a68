/*
 * Registers the view input record's fields and the reset that clears them.
 */
#include "player/CameraInputData.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CameraInputData)

void CameraInputData::describe(TypeBuilder<CameraInputData>& t) {
    t.field("m_inputVector", &CameraInputData::m_inputVector);
    t.field("m_isZooming", &CameraInputData::m_isZooming);
    t.field("m_zoomClicked", &CameraInputData::m_zoomClicked);
    t.field("m_zoomReleased", &CameraInputData::m_zoomReleased);
    t.operation("ResetInput", &CameraInputData::ResetInput);
}

// With a zero vector the controller's wanted angles stand still, though the view still eases
// towards them.
void CameraInputData::ResetInput() {
    m_inputVector = {};
    m_isZooming = m_zoomClicked = m_zoomReleased = false;
}

} // namespace bl
