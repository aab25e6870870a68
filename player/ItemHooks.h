#pragma once
#include "core/NamedSlots.h"

namespace bl {

class GameObject;
class ItemName;

// What other folders do when an item changes hands: the devices, coolers, screens and posters they
// own react to it. Each moment is one list; the slots run in its order, and each handler checks for
// itself whether the item is one of its own (by group or by component).
class ItemHooks {
public:
    struct Event {
        GameObject& item;
        ItemName* name;        // the item's identity; none for a bare object
        int posterNumber = -1; // the picture of a poster; -1 for none
        float price = 0;       // what a sold item fetches
    };
    using Moment = NamedSlots<const Event&>;

    // Set down by the player where it is put.
    Moment placed{"arcade", "cooling", "video", "miner"};
    // Taken up into the hands.
    Moment pickedUp{"arcade", "cooling", "miner"};
    // Spawned again from its save slot.
    Moment restored{"cooling", "video", "arcade", "poster"};
    // Out of its delivery box.
    Moment unpacked{"poster"};
    // Sold with the sell gun (its save slot is already freed).
    Moment sold{"arcade", "auction"};
};

} // namespace bl
