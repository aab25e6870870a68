/*
 * Fills and empties one save slot. Filling changes memory only, while emptying also writes to the
 * preference store at once.
 */
#include "core/ItemSaver.h"

#include "core/PrefKeys.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ItemSaver)

void ItemSaver::describe(TypeBuilder<ItemSaver>& t) {
    t.field("itemSaved", &ItemSaver::itemSaved);
    t.field("item", &ItemSaver::item);
    t.field("itemID", &ItemSaver::itemID);
    t.field("itemPosX", &ItemSaver::itemPosX);
    t.field("itemPosY", &ItemSaver::itemPosY);
    t.field("itemPosZ", &ItemSaver::itemPosZ);
    t.field("itemRotX", &ItemSaver::itemRotX);
    t.field("itemRotY", &ItemSaver::itemRotY);
    t.field("itemRotZ", &ItemSaver::itemRotZ);
    t.field("posterCount", &ItemSaver::posterCount);
    t.operation("DeletedObject", &ItemSaver::DeletedObject);
}

// Leaves the position, rotation and posterCount as they were; the caller checks that the slot is
// free.
void ItemSaver::Hold(GameObject* object, std::string id) {
    itemSaved = true;
    item = object;
    itemID = std::move(id);
}

void ItemSaver::DeletedObject() {
    item = nullptr;
    itemSaved = false;
    itemPosX = itemPosY = itemPosZ = 0;
    itemRotX = itemRotY = itemRotZ = 0;
    itemID.clear();
    // Only the marker is written, under a key built from the object's name, so the name must still
    // be the one the record was stored under.
    engine().prefs().setInt(PrefKeys::slotKey(gameObject().name(), PrefKeys::slotBool), 0);
}

} // namespace bl
