#pragma once
#include <string>

#include "core/NamedSlots.h"
#include "platform/scene/Vec3.h"

namespace bl {

class AudioSource;

// What the customers reach in the folders above them, filled at start-up by those folders.
class VisitorHooks {
public:
    // The visitors the customer dispatch may send during the day besides customers. The dispatch calls
    // a slot by name when its rule picks that visitor; incidents fills them.
    NamedSlots<> visits{
        "police inspection", // incidents: the announced inspection
        "beggar",            // incidents: send the beggar
        "beggar leaves",     // incidents: call the beggar back out
        "thief",             // incidents
    };
    // Whether a visitor is out now; the answer is left false while a slot is empty.
    NamedSlots<bool&> out{
        "beggar", // incidents
        "thief",  // incidents
    };
    // Where a knocked-down customer gets up. The position comes in as where it fell; a filled slot
    // moves it to a recovery point.
    NamedSlots<Vec3&> recovery{
        "recovery point", // incidents: the recovery points
    };
};

} // namespace bl
