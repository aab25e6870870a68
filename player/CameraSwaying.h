#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"
#include "player/AnimationCurve.h"

namespace bl {

// Leans (rolls) its object's view into sideways movement, harder when the direction changes, and
// eases back upright when the sideways input stops.
class CameraSwaying : public Component {
    BL_COMPONENT(CameraSwaying)
public:
    float swayAmount = 1;                 // degrees of roll at the curve's full value
    float swaySpeed = 1;
    float returnSpeed = 3;
    float changeDirectionMultiplier = 4;
    // Read at the lean's scroll, -1..1; the lean takes the curve's value with the scroll's sign, so
    // the default rises evenly both ways.
    AnimationCurve swayCurve{{{-1, 1, -1, -1}, {0, 0, -1, 1}, {1, 1, 1, 1}}};

    float _scrollSpeed = 0;
    float m_xAmountThisFrame = 0;
    float m_xAmountPreviousFrame = 0;
    bool m_diffrentDirection = false;

    // One frame: `inputVector` is the smoothed movement input, `rawXInput` the raw sideways input.
    void SwayPlayer(Vec3 inputVector, float rawXInput);
};

} // namespace bl
