/*
 * Plays a random step clip, then counts down the delay before another may sound. When the
 * countdown ends, play_ stays set until the agent walks at one of the two speeds, so a character
 * that starts moving after a pause is heard at once.
 */
#include "customers/PeopleFootsteps.h"

#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"

namespace bl {

BL_DEFINE_TYPE(PeopleFootsteps)

void PeopleFootsteps::describe(TypeBuilder<PeopleFootsteps>& t) {
    t.field("mySource", &PeopleFootsteps::mySource);
    t.field("footstepsClips", &PeopleFootsteps::footstepsClips);
    t.field("personAgent", &PeopleFootsteps::personAgent);
    t.field("walkSpeed", &PeopleFootsteps::walkSpeed);
    t.field("walkSpeed2", &PeopleFootsteps::walkSpeed2);
    t.field("delay", &PeopleFootsteps::delay);
}

void PeopleFootsteps::update() {
    if (!play_) {
        wait_ -= static_cast<float>(engine().time().deltaTime);
        if (wait_ > 0) return;
        play_ = true;
    }
    if (!personAgent || !personAgent->isActiveAndEnabled() || !mySource || footstepsClips.empty()) return;
    // An exact comparison: an agent at any speed between or near the two makes no sound.
    if (personAgent->speed != walkSpeed && personAgent->speed != walkSpeed2) return;
    play_ = false;
    // The wait restarts from the full delay, so a frame's overshoot is not carried over.
    wait_ = delay;
    const int pick = engine().cosmeticRandom().range(0, static_cast<int>(footstepsClips.size()));
    mySource->playOneShot(footstepsClips[static_cast<std::size_t>(pick)], 1);
}

} // namespace bl
