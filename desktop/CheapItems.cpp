#include "desktop/CheapItems.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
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
    ItemName* shown = getComponent<ItemName>();
    if (!shown) return; // the food counters carry no item identity
    _itemName = shown->itemName;
    _itemID = shown->itemID;
    _itemStar = shown->starPoint;
    // The offer keeps only its name, identifier and stars: every other flag of the item it stands for
    // (placement rules, prices, the second-hand mark of an earlier purchase) starts from its default.
    scene().destroy(*shown);
    auto& fresh = gameObject().addComponent<ItemName>();
    fresh.itemID = _itemID;
    fresh.itemName = _itemName;
    fresh.starPoint = _itemStar;
    myItem = &fresh;
}

} // namespace bl
