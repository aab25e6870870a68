// Save slots are handed out in order, never reused within a game, and a removed item's marker is cleared at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemSaver.h"
#include "core/ItemSaverManager.h"
#include "core/PrefKeys.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "player/ItemName.h"

namespace bl::test {
namespace {

// A manager with the given number of empty slots, live in a scene of its own. The slots are named
// itemSaver0, itemSaver1 and so on, and those names are the start of their keys in the store.
struct Slots {
    explicit Slots(int count) {
        scene = &engine.emptyScene();
        auto& root = scene->createObject("ItemSaverManager");
        manager = &root.addComponent<ItemSaverManager>();
        for (int i = 0; i < count; ++i) {
            auto& slot = scene->createObject("itemSaver" + std::to_string(i), &root);
            manager->itemSavers.push_back(&slot.addComponent<ItemSaver>());
        }
        // Activated last, once the list is complete, so the manager never runs with only some of
        // its slots.
        scene->activate(root);
    }

    // Makes a live item whose object name and itemID are the same. The ID is set before
    // activation.
    ItemName& item(const std::string& id) {
        auto& o = scene->createObject(id);
        auto& name = o.addComponent<ItemName>();
        name.itemID = id;
        scene->activate(o);
        return name;
    }

    // The engine holds the scene and its objects; the two pointers below only refer to them and
    // are good for as long as it lives.
    Engine engine{EngineConfig{}};
    Scene* scene = nullptr;
    ItemSaverManager* manager = nullptr;
};

TEST(ItemSaverManager, HandsOutSlotsInOrderAndRecordsTheItem) {
    Slots s(3);
    ItemName& table = s.item("table2");
    ItemName& chair = s.item("chair5");
    ItemSaver* first = s.manager->SaveMyItem(&table, &table.gameObject());
    ItemSaver* second = s.manager->SaveMyItem(&chair, &chair.gameObject());
    EXPECT_EQ(first, s.manager->itemSavers[0]);
    EXPECT_EQ(second, s.manager->itemSavers[1]);
    EXPECT_TRUE(second->itemSaved);
    EXPECT_EQ(second->item, &chair.gameObject());
    EXPECT_EQ(second->itemID, "chair5");
    EXPECT_EQ(s.manager->saveItemCount, 2);
    EXPECT_EQ(ItemSaverManager::Instance, s.manager);
}

// Freeing a slot empties its record and its marker in the store but does not turn the count back.
// The chair therefore gets slot 1, although slot 0 is empty again.
TEST(ItemSaverManager, ARemovedItemFreesItsRecordButNotItsPlaceInLine) {
    Slots s(3);
    ItemName& table = s.item("table2");
    ItemSaver* slot = s.manager->SaveMyItem(&table, &table.gameObject());
    slot->itemPosX = 4;
    slot->itemRotY = 90;
    const std::string marker = PrefKeys::slotKey("itemSaver0", PrefKeys::slotBool);
    // 20 reads as saved, so the later 0 can only come from the removal.
    s.engine.prefs().setInt(marker, 20); // as the last night's save left it

    slot->DeletedObject();
    EXPECT_FALSE(slot->itemSaved);
    EXPECT_EQ(slot->item, nullptr);
    EXPECT_EQ(slot->itemID, "");
    EXPECT_FLOAT_EQ(slot->itemPosX, 0);
    EXPECT_FLOAT_EQ(slot->itemRotY, 0);
    EXPECT_EQ(s.engine.prefs().getInt(marker), 0) << "cleared at once, not at the next save";

    ItemName& chair = s.item("chair5");
    EXPECT_EQ(s.manager->SaveMyItem(&chair, &chair.gameObject()), s.manager->itemSavers[1]);
}

TEST(ItemSaverManager, ASlotThatStillHoldsAnItemIsPassedOver) {
    Slots s(3);
    ItemName& loaded = s.item("screen1");
    // Hold fills slot 0 directly, without moving the manager's count.
    s.manager->itemSavers[0]->Hold(&loaded.gameObject(), "screen1");
    ItemName& fresh = s.item("mouse1");
    EXPECT_EQ(s.manager->SaveMyItem(&fresh, &fresh.gameObject()), s.manager->itemSavers[1]);
    EXPECT_EQ(s.manager->itemSavers[0]->item, &loaded.gameObject());
    // The count is a place in the line, not a number of items handed out: it passed the occupied
    // slot 0 and then took slot 1, which makes 2 after a single SaveMyItem.
    EXPECT_EQ(s.manager->saveItemCount, 2);
}

TEST(ItemSaverManager, NoSlotIsLeftOnceAllAreHandedOut) {
    Slots s(2);
    for (const char* id : {"case1", "case2"}) {
        ItemName& item = s.item(id);
        EXPECT_NE(s.manager->SaveMyItem(&item, &item.gameObject()), nullptr);
    }
    ItemName& extra = s.item("case3");
    // Past the end the caller gets null and must cope with an item that has no slot. The count
    // stays at 2, so further calls can't push it beyond the list.
    EXPECT_EQ(s.manager->SaveMyItem(&extra, &extra.gameObject()), nullptr);
    EXPECT_EQ(s.manager->saveItemCount, 2);
}

} // namespace
} // namespace bl::test
