#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class GameObject;

// A crypto-mining device. It can run only while it stands placed in the cafe (ready); its signs and
// its hum show whether it runs.
class Miner : public Component {
    BL_COMPONENT(Miner)
public:
    float upMiner = 0; // its mining power
    Ref<AudioSource> minerSource;
    Ref<GameObject> minerOnTxt;
    Ref<GameObject> minerOffTxt;
    bool minerIsOpen = false;  // running
    bool minerIsReady = false; // placed and usable; carrying it clears this

    void StartMine();
    void CloseMine();
};

} // namespace bl
