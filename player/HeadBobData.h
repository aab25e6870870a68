#pragma once
#include "platform/scene/Component.h"
#include "player/AnimationCurve.h"

namespace bl {

// How the view bobs while walking: a curve, amplitude and frequency per axis, and the factors for
// running, crouching and moving backwards or sideways. A record shared by reference.
class HeadBobData : public Component {
    BL_COMPONENT(HeadBobData)
public:
    AnimationCurve xCurve;
    AnimationCurve yCurve;
    float xAmplitude = 0;
    float yAmplitude = 0;
    float xFrequency = 0;
    float yFrequency = 0;
    float runAmplitudeMultiplier = 1;
    float runFrequencyMultiplier = 1;
    float crouchAmplitudeMultiplier = 1;
    float crouchFrequencyMultiplier = 1;
    // Overwritten at start by the movement's backwards and sideways speed factors.
    float MoveBackwardsFrequencyMultiplier = 1;
    float MoveSideFrequencyMultiplier = 1;
};

} // namespace bl
