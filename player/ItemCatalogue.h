#pragma once
#include <span>
#include <string_view>

namespace bl {

// Every item the player can buy and place: its catalogue identifier, the ItemMove field holding its
// template, the group the placement and assembly rules compare, and the hold point it is carried at.
// Rows run family by family; lookups walk them in that order.
class ItemCatalogue {
public:
    struct Entry {
        std::string_view id;
        std::string_view templateField; // field of ItemMove
        std::string_view group;
        std::string_view holdPoint;     // field of SetSpecialSpawnPoint
    };

    static std::span<const Entry> entries();
    // The row of `id`; null for an identifier outside the catalogue.
    static const Entry* find(std::string_view id);
};

} // namespace bl
