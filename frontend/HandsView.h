#pragma once
#include <string_view>

#include "platform/scene/Component.h"

namespace bl {

// What the hints and the welcome panel need of the player: the held tool or the item being placed,
// whether an item is carried, whether the player is frozen or at the computer, and a way to freeze
// and free the player. The interaction ray implements it, so the front end knows no player class.
class HandsView : public Component {
public:
    static constexpr std::string_view TypeName = "HandsView";

    // The held tool's identifier or the item in placement mode; empty for none.
    virtual std::string_view heldID() const = 0;
    // The hands carry an item (not a box, not a tool).
    virtual bool carriesItem() const = 0;
    // The player neither moves nor turns.
    virtual bool playerFrozen() const = 0;
    // The player sits at the computer, from taking the seat until standing up begins.
    virtual bool atComputer() const = 0;
    // Freezes the player, or frees a frozen one.
    virtual void setPlayerFrozen(bool frozen) = 0;
};

} // namespace bl
