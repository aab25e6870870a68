/*
 * Lowers the fridge's count for the kind of portion eaten. Hiding the portion's object is the
 * caller's part, and without a fridge nothing happens.
 */
#include "desktop/Hungry.h"

#include "desktop/FridgeManager.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Hungry)

void Hungry::describe(TypeBuilder<Hungry>& t) {
    t.field("hungry", &Hungry::hungry);
    t.field("fridgeManager", &Hungry::fridgeManager);
    t.field("myEnum", &Hungry::myEnum);
    t.operation("CountDowner", &Hungry::CountDowner);
}

void Hungry::CountDowner() {
    if (!fridgeManager) return;
    // No lower bound is applied, so this is to be called once per portion eaten.
    switch (myEnum) {
    case FoodEnum::Pizza: --fridgeManager->pizzaCount; break;
    case FoodEnum::Soup: --fridgeManager->soupCount; break;
    case FoodEnum::CanFood: --fridgeManager->foodCount; break;
    case FoodEnum::Bread: --fridgeManager->breadCount; break;
    case FoodEnum::Donut: --fridgeManager->donutCount; break;
    }
}

} // namespace bl
