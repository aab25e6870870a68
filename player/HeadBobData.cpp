/*
 * Registers the bob record's curves, amplitudes, frequencies and factors with the type builder
 * under their member names.
 */
#include "player/HeadBobData.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(HeadBobData)

void HeadBobData::describe(TypeBuilder<HeadBobData>& t) {
    t.field("xCurve", &HeadBobData::xCurve);
    t.field("yCurve", &HeadBobData::yCurve);
    // Amplitudes start at zero, so the offset stays zero on an axis until its amplitude is set.
    t.field("xAmplitude", &HeadBobData::xAmplitude);
    t.field("yAmplitude", &HeadBobData::yAmplitude);
    t.field("xFrequency", &HeadBobData::xFrequency);
    t.field("yFrequency", &HeadBobData::yFrequency);
    t.field("runAmplitudeMultiplier", &HeadBobData::runAmplitudeMultiplier);
    t.field("runFrequencyMultiplier", &HeadBobData::runFrequencyMultiplier);
    t.field("crouchAmplitudeMultiplier", &HeadBobData::crouchAmplitudeMultiplier);
    t.field("crouchFrequencyMultiplier", &HeadBobData::crouchFrequencyMultiplier);
    // HeadBob's constructor assigns this and the next field, so values set here last only until a
    // bob is built on the record.
    t.field("MoveBackwardsFrequencyMultiplier", &HeadBobData::MoveBackwardsFrequencyMultiplier);
    t.field("MoveSideFrequencyMultiplier", &HeadBobData::MoveSideFrequencyMultiplier);
}

} // namespace bl
