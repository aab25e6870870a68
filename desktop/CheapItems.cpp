#include "desktop/CheapItems.h"

#include "platform/TypeBuilder.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(CheapItems)

void CheapItems::describe(TypeBuilder<CheapItems>& t) {
    t.field("myItem", &CheapItems::myItem);
    t.field("_itemName", &CheapItems::_itemName);
    t.field("_itemID", &CheapItems::_itemID);
    t.field("_itemStar", &CheapItems::_itemStar);
    t.field("_discountedPrice", &CheapItems::_discountedPrice);
    t.field("itemNumber", &CheapItems::itemNumber);
    t.field("hungryCounter", &CheapItems::hungryCounter);
}

void CheapItems::awake() {
    if (!myItem) myItem = getComponent<ItemName>();
    if (!myItem) return;
    _itemName = myItem->itemName;
    _itemID = myItem->itemID;
    _itemStar = myItem->starPoint;
}

} // namespace bl
