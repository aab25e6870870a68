/*
 * Keeps a list of the placed items and removes random ones from it on demand. The list is a
 * snapshot, so a caller collects it first and then asks for a deletion, which draws from that
 * snapshot and collects again at the end. The newest instance to awake is the shared one.
 */
#include "customers/AllOrdersList.h"

#include "core/ItemSaver.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(AllOrdersList)

void AllOrdersList::describe(TypeBuilder<AllOrdersList>& t) {
    t.field("allItems", &AllOrdersList::allItems);
    t.operation("CheckAllItems", &AllOrdersList::CheckAllItems);
    t.operation("DeleteListItems", &AllOrdersList::DeleteListItems);
}

void AllOrdersList::awake() { Instance = this; }

AllOrdersList::~AllOrdersList() {
    if (Instance == this) Instance = nullptr;
}

void AllOrdersList::CheckAllItems() {
    allItems.clear();
    for (ItemName* item : scene().findComponents<ItemName>())
        if (item->gameObject().tag() == "obj") allItems.emplace_back(item);
}

void AllOrdersList::DeleteListItems(int count) {
    // Drawing from a copy keeps the range fixed: with 5 items every draw is 0 to 4, whatever has
    // already gone.
    const std::vector<Ref<ItemName>> picks = allItems;
    if (!picks.empty()) {
        std::vector<GameObject*> taken;
        for (int i = 0; i < count; ++i) {
            ItemName* item = picks[static_cast<std::size_t>(
                engine().random().rangeInclusive(0, static_cast<int>(picks.size()) - 1))];
            // A second pick of an item already taken takes nothing more.
            if (!item || std::find(taken.begin(), taken.end(), &item->gameObject()) != taken.end()) continue;
            // Noted before the despawn, so a repeated draw is recognised; it still uses up one of
            // the `count` turns.
            taken.push_back(&item->gameObject());
            if (item->mySaver) item->mySaver->DeletedObject();
            engine().templates().despawn(item->gameObject());
        }
    }
    CheckAllItems();
}

} // namespace bl
