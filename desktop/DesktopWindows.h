#pragma once
#include "core/NamedSlots.h"

namespace bl {

class ComputerController;

// Desktop windows whose content belongs to a folder above the desktop: the owner adds what else
// happens when its window opens or closes (after the desktop has shown or hidden it).
class DesktopWindows {
public:
    NamedSlots<ComputerController&> opened{
        "bills",     // customers: the open bills
        "reviews",   // customers: the reviews and rating
        "computers", // equipment: the cafe's computers
    };
    NamedSlots<ComputerController&> closed{"bills", "reviews", "computers"};
};

} // namespace bl
