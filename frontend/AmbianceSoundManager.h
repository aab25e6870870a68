#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;

// The three looping background sounds: the street crowd and the wind while the player is outdoors,
// the club's music while inside the club. The door triggers set sfxON and ClubOn; each frame every
// loop's volume moves towards its full volume or silence at its own speed, so that walking through
// a door fades instead of cutting.
class AmbianceSoundManager : public Component {
    BL_COMPONENT(AmbianceSoundManager)
public:
    Ref<AudioSource> crowdSource;
    Ref<AudioSource> windSource;
    Ref<AudioSource> clubSource;
    float crowdMax = 1;
    float windMax = 1;
    float clubMax = 1;
    float _speedCrowd = 1; // volume per second
    float _speedWind = 1;
    float _speedClub = 1;
    bool sfxON = false;  // the street ambience (crowd and wind) is on
    bool ClubOn = false; // the club music is on

    void update() override;
};

} // namespace bl
