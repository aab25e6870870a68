/*
 * Walking time is turned into a view offset here: each scroll advances two curve positions and
 * rewrites `m_finalOffset`, and a reset sets all of them back to zero.
 */
#include "player/HeadBob.h"

#include "player/HeadBobData.h"

namespace bl {

HeadBob::HeadBob(HeadBobData* data, float moveBackwardsSpeedPercent, float moveSideSpeedPercent) : data_(data) {
    // The bob slows down with the walk itself when going backwards or sideways.
    if (HeadBobData* d = data) {
        d->MoveBackwardsFrequencyMultiplier = moveBackwardsSpeedPercent;
        d->MoveSideFrequencyMultiplier = moveSideSpeedPercent;
    }
}

void HeadBob::ScrollHeadBob(bool running, float inputX, float inputY, float dt) {
    m_resetted = false;
    if (!data_) return;
    const HeadBobData& d = *data_;
    const float amplitude = running ? d.runAmplitudeMultiplier : 1.0f;
    const float frequency = running ? d.runFrequencyMultiplier : 1.0f;
    float direction = 1.0f;
    // The backwards factor needs exactly -1 and the sideways factor exactly zero forward input, so
    // a diagonal of (0.7, 0.7) keeps 1.
    if (inputY == -1.0f) direction = d.MoveBackwardsFrequencyMultiplier;
    else if (inputX != 0.0f && inputY == 0.0f) direction = d.MoveSideFrequencyMultiplier;

    m_xScroll += frequency * dt * d.xFrequency;
    m_yScroll += frequency * dt * d.yFrequency;

    // The direction factor scales the offset, not the scroll: 0.5 halves the height of the bob and
    // leaves its pace alone.
    m_finalOffset.x = direction * amplitude * d.xCurve.evaluate(m_xScroll) * d.xAmplitude;
    m_finalOffset.y = direction * amplitude * d.yCurve.evaluate(m_yScroll) * d.yAmplitude;
    m_finalOffset.z = 0;
}

void HeadBob::ResetHeadBob() {
    m_resetted = true;
    m_xScroll = m_yScroll = 0;
    m_finalOffset = {};
}

} // namespace bl
