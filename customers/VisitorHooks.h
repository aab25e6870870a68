#pragma once
#include "core/NamedSlots.h"

namespace bl {

// The visitors the customer dispatch may send during the day besides customers. The dispatch calls
// a slot by name when its rule picks that visitor; incidents fills them.
class VisitorHooks {
public:
    NamedSlots<> visits{
        "police inspection", // incidents: the announced inspection
        "beggar",            // incidents
        "thief",             // incidents
    };
};

} // namespace bl
