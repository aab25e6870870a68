#pragma once
#include "core/NamedSlots.h"

namespace bl {

class SleepManager;

// The steps of the night's sleep that start the new day, after the alarm rang and the day number went
// up. Each slot is filled by the folder that owns the step; an empty slot is a step not built yet.
class NewDaySteps {
public:
    // While the screen is still dark, in this order.
    NamedSlots<SleepManager&> morning{
        "day temperature",   // equipment
        "crypto prices",     // desktop
        "shop offers",       // desktop
        "fader off",         // time
        "morning time",      // time: 08:00 to 08:45
        "dark web reset",    // desktop
        "litter",            // incidents
        "daily rotation",    // time: the sun back to its morning angle
        "no-customers note", // time: hides the note
        "police notice",     // time: every third day
        "protection count",  // time
        "adblock count",     // time
    };
    // Once the player is awake again, in this order.
    NamedSlots<SleepManager&> awake{
        "bills",             // customers
        "save",              // time: the daily save
        "customers' wander", // customers
    };
};

} // namespace bl
