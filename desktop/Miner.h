#pragma once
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
    AudioSource* minerSource = nullptr;
    GameObject* minerOnTxt = nullptr;
    GameObject* minerOffTxt = nullptr;
    bool minerIsOpen = false;  // running
    bool minerIsReady = false; // placed and usable; carrying it clears this

    void StartMine();
    void CloseMine();
};

} // namespace bl
