#include "desktop/FridgeManager.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(FridgeManager)

void FridgeManager::describe(TypeBuilder<FridgeManager>& t) {
    t.field("pizzaCount", &FridgeManager::pizzaCount);
    t.field("donutCount", &FridgeManager::donutCount);
    t.field("soupCount", &FridgeManager::soupCount);
    t.field("foodCount", &FridgeManager::foodCount);
    t.field("breadCount", &FridgeManager::breadCount);
    t.field("pizza", &FridgeManager::pizza);
    t.field("donut", &FridgeManager::donut);
    t.field("soup", &FridgeManager::soup);
    t.field("canfood", &FridgeManager::canfood);
    t.field("bread", &FridgeManager::bread);
    t.operation("SetInventory", &FridgeManager::SetInventory);
}

namespace {
void showNext(const std::vector<Ref<GameObject>>& shelf) {
    for (GameObject* portion : shelf)
        if (portion && !portion->activeSelf()) {
            portion->setActive(true);
            return;
        }
}
} // namespace

void FridgeManager::SetInventory(std::string foodName) {
    struct Row {
        const char* name;
        std::vector<Ref<GameObject>>* shelf;
        int* count;
    };
    const Row rows[] = {{"Pizza", &pizza, &pizzaCount},
                        {"Donut", &donut, &donutCount},
                        {"Soup", &soup, &soupCount},
                        {"Can Food", &canfood, &foodCount},
                        {"Bread", &bread, &breadCount}};
    for (const Row& row : rows)
        if (foodName == row.name) {
            showNext(*row.shelf);
            ++*row.count;
            return;
        }
}

} // namespace bl
