/*
 * Plays a random footstep clip at a fixed interval while the customer walks, using a flag and a
 * countdown that update() alternates between.
 */
#include "customers/CivilFootsteps.h"

#include "customers/Civil.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"

namespace bl {

BL_DEFINE_TYPE(CivilFootsteps)

void CivilFootsteps::describe(TypeBuilder<CivilFootsteps>& t) {
    t.field("mySource", &CivilFootsteps::mySource);
    t.field("footstepsClips", &CivilFootsteps::footstepsClips);
    t.field("civil", &CivilFootsteps::civil);
    t.field("delay", &CivilFootsteps::delay);
}

void CivilFootsteps::update() {
    // The countdown runs on even if the customer stops; once it ends, play_ stays true, so the
    // next walk starts with an immediate step.
    if (!play_) {
        wait_ -= static_cast<float>(engine().time().deltaTime);
        if (wait_ > 0) return;
        play_ = true;
    }
    if (!civil || !mySource || footstepsClips.empty()) return;
    // Exact comparison works because speed is set to walkSpeed or stopSpeed, not blended.
    if (civil->speed != civil->walkSpeed) return;
    play_ = false;
    wait_ = delay;
    const int pick = engine().cosmeticRandom().range(0, static_cast<int>(footstepsClips.size()));
    mySource->playOneShot(footstepsClips[static_cast<std::size_t>(pick)], 1);
}

} // namespace bl
