/*
 * Shows one offer per shelf by switching offer objects on and off. The first draw runs as the
 * component wakes; later ones come through OpenNewItems, also registered as an operation.
 */
#include "desktop/SalemanManager.h"

#include "desktop/CheapItems.h"
#include "desktop/SalemanItems.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(SalemanManager)

void SalemanManager::describe(TypeBuilder<SalemanManager>& t) {
    t.field("itemList1", &SalemanManager::itemList1);
    t.field("itemList2", &SalemanManager::itemList2);
    t.field("itemList3", &SalemanManager::itemList3);
    t.field("itemList4", &SalemanManager::itemList4);
    t.operation("OpenNewItems", &SalemanManager::OpenNewItems);
}

void SalemanManager::awake() {
    Instance = this;
    OpenNewItems();
}

SalemanManager::~SalemanManager() {
    if (Instance == this) Instance = nullptr;
}

void SalemanManager::OpenNewItems() {
    SalemanItems* const lists[] = {itemList1, itemList2, itemList3, itemList4};
    for (SalemanItems* list : lists) {
        if (!list) continue;
        for (CheapItems* offer : list->Items)
            if (offer) offer->gameObject().setActive(false);
    }
    for (SalemanItems* list : lists) {
        if (!list) continue;
        // Dropping dead references first means the draw cannot land on a destroyed offer; a shelf
        // left empty is skipped, as it has no valid index.
        dropExpired(list->Items); // draw among the offers that still exist
        if (list->Items.empty()) continue;
        // Relies on range leaving out its upper bound: with 3 offers, pick is 0, 1 or 2.
        const int pick = engine().random().range(0, static_cast<int>(list->Items.size()));
        if (CheapItems* offer = list->Items[static_cast<std::size_t>(pick)]) offer->gameObject().setActive(true);
    }
}

} // namespace bl
