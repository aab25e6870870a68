#pragma once
#include "platform/scene/Component.h"

namespace bl {

class Template;

// A thrown delivery box: on its first collision it unpacks into its item, which gets its stars, its
// second-hand mark, its save slot and its poster picture, and the box vanishes in a puff of smoke.
class Cardboard : public Component {
    BL_COMPONENT(Cardboard)
public:
    const Template* Spawnitem = nullptr; // the item to unpack
    float starValue = 0;
    int posterCount = 0;
    bool spawned = false;       // has unpacked
    bool destroyedTime = false; // removal requested
    bool secondHand = false;

    // Unpacks once; later calls do nothing. Returns the item (null when there was none to unpack).
    GameObject* Unpack();

    void update() override;
    void onCollisionEnter(const Collision& collision) override;
};

} // namespace bl
