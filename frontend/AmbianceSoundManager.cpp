/*
 * Fades three looping sources each frame towards either their full volume or silence. Crowd and
 * wind follow one switch and the club music another, so both groups can fade at the same time.
 */
#include "frontend/AmbianceSoundManager.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(AmbianceSoundManager)

void AmbianceSoundManager::describe(TypeBuilder<AmbianceSoundManager>& t) {
    t.field("crowdSource", &AmbianceSoundManager::crowdSource);
    t.field("windSource", &AmbianceSoundManager::windSource);
    t.field("clubSource", &AmbianceSoundManager::clubSource);
    t.field("crowdMax", &AmbianceSoundManager::crowdMax);
    t.field("windMax", &AmbianceSoundManager::windMax);
    t.field("clubMax", &AmbianceSoundManager::clubMax);
    t.field("_speedCrowd", &AmbianceSoundManager::_speedCrowd);
    t.field("_speedWind", &AmbianceSoundManager::_speedWind);
    t.field("_speedClub", &AmbianceSoundManager::_speedClub);
    t.field("sfxON", &AmbianceSoundManager::sfxON);
    t.field("ClubOn", &AmbianceSoundManager::ClubOn);
}

namespace {

// Moves the source's volume towards `target` by at most `step`, never overshooting.
void fade(AudioSource* source, float target, float step) {
    if (!source) return;
    const float v = source->volume;
    // From 0.95 towards 1 with a step of 0.1, min gives 1 rather than 1.05. At the target the max
    // branch returns the target itself, so the volume rests there. The step must not be negative.
    source->volume = v < target ? std::min(target, v + step) : std::max(target, v - step);
}

} // namespace

void AmbianceSoundManager::update() {
    // Scaling by the frame time keeps fades independent of frame rate: speed 0.5 takes two seconds
    // from 0 to 1.
    const auto dt = static_cast<float>(engine().time().deltaTime);
    fade(crowdSource, sfxON ? crowdMax : 0.0f, _speedCrowd * dt);
    fade(windSource, sfxON ? windMax : 0.0f, _speedWind * dt);
    fade(clubSource, ClubOn ? clubMax : 0.0f, _speedClub * dt);
}

} // namespace bl
