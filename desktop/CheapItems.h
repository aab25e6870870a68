#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class ItemName;

// An offer at a stand (the second-hand stand, the miner stand, the food counter): what it is, what it
// costs there and where the bought box is delivered.
class CheapItems : public Component {
    BL_COMPONENT(CheapItems)
public:
    Ref<ItemName> myItem; // the offer's identity on the same object
    std::string _itemName;
    std::string _itemID;
    float _itemStar = 0;
    float _discountedPrice = 0;
    int itemNumber = 1;       // which of the stand's four delivery spots (1 to 4) gets the box
    float hungryCounter = 0;  // food offers: how much fuller one portion makes the player

    // Copies the offer's name, identifier and stars from the ItemName on the same object, then puts a
    // fresh ItemName carrying only those three in its place (myItem).
    void awake() override;
};

} // namespace bl
