#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class Civil;

// A customer's footsteps: while it moves at its walking speed, a random step clip every `delay`
// seconds (scaled time), drawn from the cosmetic stream.
class CivilFootsteps : public Component {
    BL_COMPONENT(CivilFootsteps)
public:
    Ref<AudioSource> mySource;
    std::vector<AudioClip> footstepsClips;
    Ref<Civil> civil;
    float delay = 0.4f;

    void update() override;

private:
    bool play_ = true;
    float wait_ = 0; // seconds until `play_` comes back
};

} // namespace bl
