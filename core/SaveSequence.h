#pragma once
#include <functional>
#include <string>

#include "core/NamedSlots.h"

namespace bl {

class GameObject;

// The parties of the daily save and of the load at start-up, in the order the save and load run.
// Each slot is filled by the folder that owns the records; an empty slot is a party not built yet.
class SaveSequence {
public:
    NamedSlots<> load{
        "items",        // core: the item save slots, through spawnItem
        "player stats", // time: hunger
        "rooms",        // desktop: the unlocked rooms
        "trash",        // incidents: the litter
        "bills",        // customers: the open bills
        "day",          // time: the day number
        "fridge",       // desktop: the fridge's contents
    };
    NamedSlots<> save{
        "items",        // core
        "player stats", // time
        "bills",        // customers
        "day",          // time
        "fridge",       // desktop
    };

    // Spawns a saved item again (player fills it): catalogue identifier, position, Euler angles and
    // poster number (-1 for none); none when the identifier is unknown.
    std::function<GameObject*(const std::string& itemID, float x, float y, float z, float eulerX, float eulerY,
                              float eulerZ, int posterNumber)>
        spawnItem;
};

} // namespace bl
