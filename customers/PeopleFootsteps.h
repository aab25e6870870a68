#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class NavMeshAgent;

// Footsteps of a character that walks on a navigation agent: while the agent is active and enabled
// and its speed is `walkSpeed` or `walkSpeed2`, a random step clip every `delay` seconds (scaled
// time), drawn from the cosmetic stream.
class PeopleFootsteps : public Component {
    BL_COMPONENT(PeopleFootsteps)
public:
    Ref<AudioSource> mySource;
    std::vector<AudioClip> footstepsClips;
    Ref<NavMeshAgent> personAgent;
    float walkSpeed = 0;
    float walkSpeed2 = 999;
    float delay = 0.4f;

    void update() override;

private:
    bool play_ = true;
    float wait_ = 0;
};

} // namespace bl
