#include "core/ItemSaverManager.h"

#include <string>

#include "core/ItemSaver.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/TypeBuilder.h"
#include "core/ItemIdentity.h"

namespace bl {

BL_DEFINE_TYPE(ItemSaverManager)

void ItemSaverManager::describe(TypeBuilder<ItemSaverManager>& t) {
    t.field("itemSavers", &ItemSaverManager::itemSavers);
    t.field("saveItemCount", &ItemSaverManager::saveItemCount);
    t.operation("SaveMyItem", &ItemSaverManager::SaveMyItem);
}

void ItemSaverManager::awake() { Instance = this; }

ItemSaverManager::~ItemSaverManager() {
    if (Instance == this) Instance = nullptr;
}

ItemSaver* ItemSaverManager::SaveMyItem(ItemIdentity* item, GameObject* object) {
    // A slot that already holds an item (a counter behind its records) is passed over rather than
    // shared: two items in one slot would lose one of them at the next save.
    while (saveItemCount >= 0 && saveItemCount < static_cast<int>(itemSavers.size())) {
        ItemSaver* slot = itemSavers[static_cast<std::size_t>(saveItemCount)];
        ++saveItemCount;
        if (!slot || slot->itemSaved) continue;
        slot->Hold(object, item ? item->catalogueID() : std::string{});
        return slot;
    }
    engine().log().warning("every item save slot is taken: this item will not be saved");
    return nullptr;
}

} // namespace bl
