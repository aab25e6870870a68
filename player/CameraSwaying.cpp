/*
 * Keeps a lean between -1 and 1 that sideways input pushes and its absence draws back to 0, then
 * maps it through the curve to a roll. SwayPlayer takes one step from the frame time and the
 * previous call's input, so it counts on being called once a frame.
 */
#include "player/CameraSwaying.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/Lerp.h"

namespace bl {

BL_DEFINE_TYPE(CameraSwaying)

void CameraSwaying::describe(TypeBuilder<CameraSwaying>& t) {
    t.field("swayAmount", &CameraSwaying::swayAmount);
    t.field("swaySpeed", &CameraSwaying::swaySpeed);
    t.field("returnSpeed", &CameraSwaying::returnSpeed);
    t.field("changeDirectionMultiplier", &CameraSwaying::changeDirectionMultiplier);
    t.field("swayCurve", &CameraSwaying::swayCurve);
    t.field("_scrollSpeed", &CameraSwaying::_scrollSpeed);
    t.field("m_xAmountThisFrame", &CameraSwaying::m_xAmountThisFrame);
    t.field("m_xAmountPreviousFrame", &CameraSwaying::m_xAmountPreviousFrame);
    t.field("m_diffrentDirection", &CameraSwaying::m_diffrentDirection);
}

void CameraSwaying::SwayPlayer(Vec3 inputVector, float rawXInput) {
    const float dt = static_cast<float>(engine().time().deltaTime);
    m_xAmountThisFrame = rawXInput;
    if (rawXInput != 0) {
        if (m_xAmountThisFrame != m_xAmountPreviousFrame && m_xAmountPreviousFrame != 0) m_diffrentDirection = true;
        const float factor = m_diffrentDirection ? changeDirectionMultiplier : 1.0f;
        _scrollSpeed += factor * swaySpeed * inputVector.x * dt;
    } else {
        // Two calls in a row without input end the faster push; a single one between opposite
        // directions does not.
        if (m_xAmountThisFrame == m_xAmountPreviousFrame) m_diffrentDirection = false;
        _scrollSpeed = lerp::towards(_scrollSpeed, 0.0f, dt * returnSpeed);
    }
    _scrollSpeed = std::clamp(_scrollSpeed, -1.0f, 1.0f);

    float curve = swayCurve.evaluate(_scrollSpeed);
    // The default curve gives 0.5 at both -0.5 and 0.5; the sign flip turns the former into -0.5
    // and so a roll of 0.5 degrees at a sway amount of 1.
    if (_scrollSpeed < 0) curve = -curve;
    const float roll = -swayAmount * curve;

    // Only the roll is the sway's: the view's pitch and heading stay as they are.
    const Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, e.y, roll});
    m_xAmountPreviousFrame = m_xAmountThisFrame;
}

} // namespace bl
