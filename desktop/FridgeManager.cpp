/*
 * Counts five kinds of food and shows them as objects on shelves. Counts and objects are separate
 * state: SetInventory changes both, but Hungry lowers only the count, and its caller hides the
 * object. Saving writes the counts alone, and loading switches on portions to match them.
 */
#include "desktop/FridgeManager.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PrefStore.h"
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
    t.operation("SaveFridgeElements", &FridgeManager::SaveFridgeElements);
    t.operation("LoadFridgeElements", &FridgeManager::LoadFridgeElements);
}

namespace {
// Shows the first hidden portion in list order, so a gap left by an eaten one is filled first:
// with portions 1 and 3 showing, 2 appears. On a full shelf nothing changes.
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
    // Names are compared exactly, including the space in "Can Food"; the counter's room check uses
    // the same spellings.
    const Row rows[] = {{"Pizza", &pizza, &pizzaCount},
                        {"Donut", &donut, &donutCount},
                        {"Soup", &soup, &soupCount},
                        {"Can Food", &canfood, &foodCount},
                        {"Bread", &bread, &breadCount}};
    for (const Row& row : rows)
        if (foodName == row.name) {
            showNext(*row.shelf);
            // The count rises even when the shelf had no hidden portion left, so the limit is the
            // buyer's to check beforehand.
            ++*row.count;
            return;
        }
}

// Which places are filled is not stored; after a load the portions stand from the front of each
// shelf.
void FridgeManager::SaveFridgeElements() {
    PrefStore& prefs = engine().prefs();
    prefs.setInt(PrefKeys::pizzaCount, pizzaCount);
    prefs.setInt(PrefKeys::donutCount, donutCount);
    prefs.setInt(PrefKeys::soupCount, soupCount);
    prefs.setInt(PrefKeys::foodCount, foodCount);
    prefs.setInt(PrefKeys::breadCount, breadCount);
}

void FridgeManager::LoadFridgeElements() {
    const PrefStore& prefs = engine().prefs();
    struct Kind {
        std::string_view key;
        int* count;
        const std::vector<Ref<GameObject>>* shelf;
    };
    const Kind kinds[] = {{PrefKeys::pizzaCount, &pizzaCount, &pizza},
                          {PrefKeys::donutCount, &donutCount, &donut},
                          {PrefKeys::soupCount, &soupCount, &soup},
                          {PrefKeys::foodCount, &foodCount, &canfood},
                          {PrefKeys::breadCount, &breadCount, &bread}};
    // Only the number shown is limited, not the count: a stored 5 on a shelf of 3 keeps the count
    // at 5 and shows three portions. A stored -1 is raised to 0 before it becomes an unsigned
    // size, where it would turn huge.
    for (const Kind& kind : kinds) {
        *kind.count = prefs.getInt(kind.key);
        // A store holding more than the shelf has shows the full shelf.
        const std::size_t shown = std::min<std::size_t>(kind.shelf->size(), std::max(*kind.count, 0));
        // Loading only switches portions on; one already showing beyond the count stays visible.
        for (std::size_t i = 0; i < shown; ++i)
            if (GameObject* portion = (*kind.shelf)[i]) portion->setActive(true);
    }
}

} // namespace bl
