#pragma once
#include <string_view>

#include "platform/scene/Component.h"

namespace bl {

// What the hints need to know of the player's hands: the held tool or the item being placed, whether
// an item is carried, and whether the player is frozen. The interaction ray implements it, so the
// hints know no player class.
class HandsView : public Component {
public:
    static constexpr std::string_view TypeName = "HandsView";

    // The held tool's identifier or the item in placement mode; empty for none.
    virtual std::string_view heldID() const = 0;
    // The hands carry an item (not a box, not a tool).
    virtual bool carriesItem() const = 0;
    // The player neither moves nor turns.
    virtual bool playerFrozen() const = 0;
};

} // namespace bl
