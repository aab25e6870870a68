/*
 * Registers itself as the shared instance and maps a food identifier to the picture string held in
 * the matching field.
 */
#include "equipment/TableNeededItemsManager.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(TableNeededItemsManager)

void TableNeededItemsManager::describe(TypeBuilder<TableNeededItemsManager>& t) {
    t.field("hotdog", &TableNeededItemsManager::hotdog);
    t.field("coke", &TableNeededItemsManager::coke);
    t.field("water", &TableNeededItemsManager::water);
    t.field("chocolate", &TableNeededItemsManager::chocolate);
    t.field("enegry", &TableNeededItemsManager::enegry);
    t.field("hamburger", &TableNeededItemsManager::hamburger);
}

void TableNeededItemsManager::awake() { Instance = this; }

TableNeededItemsManager::~TableNeededItemsManager() {
    if (Instance == this) Instance = nullptr;
}

// Matching is exact, and some identifiers differ from their fields: "cola" gives coke and
// "waterbootle" gives water. The result points into this component, so it must not be kept beyond
// the component's life.
const std::string* TableNeededItemsManager::pictureOf(const std::string& food) const {
    if (food == "chocolate") return &chocolate;
    if (food == "cola") return &coke;
    if (food == "energy") return &enegry;
    if (food == "waterbootle") return &water;
    if (food == "hotdog") return &hotdog;
    if (food == "hamburger") return &hamburger;
    return nullptr;
}

} // namespace bl
