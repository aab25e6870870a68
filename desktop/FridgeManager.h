#pragma once
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// The player's fridge: how many portions of each food it holds, shown as portions on its shelves.
class FridgeManager : public Component {
    BL_COMPONENT(FridgeManager)
public:
    int pizzaCount = 0;
    int donutCount = 0;
    int soupCount = 0;
    int foodCount = 0; // canned food
    int breadCount = 0;
    // The portions on the shelves, in the order they fill up.
    std::vector<Ref<GameObject>> pizza, donut, soup, canfood, bread;

    // One portion of "Pizza", "Donut", "Soup", "Can Food" or "Bread" goes in; other names change nothing.
    void SetInventory(std::string foodName);
    // The five counts go into the store ("pizzaCount" ... "breadCount"), at each save.
    void SaveFridgeElements();
    // The counts come back from the store, and that many portions of each kind show on the shelves.
    void LoadFridgeElements();
};

} // namespace bl
