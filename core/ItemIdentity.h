#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace bl {

// What the save slots need of a placed item: its catalogue identifier. The item's identity
// component (ItemName, with the carrying and placing state) implements it.
class ItemIdentity : public Component {
public:
    static constexpr std::string_view TypeName = "ItemIdentity";

    virtual const std::string& catalogueID() const = 0;
};

} // namespace bl
