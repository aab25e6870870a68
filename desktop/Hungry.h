#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class FridgeManager;

// The kinds of food the player keeps in the fridge.
enum class FoodEnum : int { Pizza = 0, Soup = 1, CanFood = 2, Bread = 3, Donut = 4 };

// A portion of food in the player's fridge that the player can eat.
class Hungry : public Component {
    BL_COMPONENT(Hungry)
public:
    float hungry = 0; // how much fuller eating it makes the player
    Ref<FridgeManager> fridgeManager;
    FoodEnum myEnum = FoodEnum::Pizza;

    // The portion is eaten: the fridge holds one fewer of its kind.
    void CountDowner();
};

} // namespace bl
