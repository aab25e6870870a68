#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;

// A cooling device (an air conditioner or a ceiling fan): switched on, it adds its cooling level to
// the room it stands in and runs its sound.
class Cooler : public Component {
    BL_COMPONENT(Cooler)
public:
    std::string MontagedRoomName; // the room it is switched on in; empty when off
    bool isCooling = false;
    float coolerLevel = 0; // degrees of cooling
    Ref<AudioSource> mySource;
    bool ceilingFan = false;

    // Switches on in MontagedRoomName (set just before by the caller).
    void Cool();
    // Switches off and leaves its room.
    void NoCool();
};

} // namespace bl
