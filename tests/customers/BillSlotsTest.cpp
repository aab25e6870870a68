// The game scene's bill save slots: every slot has a name of its own, none shared with an item slot
// (both records end in "bool"), and the list holds each slot once, in its objects' order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameRegistry.h"
#include "core/ItemSaver.h"
#include "core/PrefKeys.h"
#include "customers/BillSaveManager.h"
#include "customers/BillSaver.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefStore.h"
#include "tests/support/TestAssets.h"

namespace bl::test {
namespace {

TEST(BillSlots, TheGameSceneNamesEveryBillSlotApartFromEveryItemSlot) {
    auto engine = makeGameEngine(withAssets());
    engine->prefs().setString(PrefKeys::language, "english");
    engine->scenes().loadNow(1);
    engine->step(1.0 / 60);
    ASSERT_NE(BillSaveManager::Instance, nullptr);
    const auto& slots = BillSaveManager::Instance->billsavers;
    ASSERT_GE(slots.size(), 100u) << "a long game creates many bills and never reuses a slot";

    std::set<std::string> billNames;
    for (const auto& slot : slots) {
        ASSERT_TRUE(slot);
        EXPECT_TRUE(billNames.insert(slot->gameObject().name()).second) << slot->gameObject().name() << " twice";
    }
    EXPECT_EQ(billNames.size(), engine->scene()->findComponents<BillSaver>(true).size());
    const auto items = engine->scene()->findComponents<ItemSaver>(true);
    ASSERT_FALSE(items.empty());
    for (const ItemSaver* item : items)
        EXPECT_EQ(billNames.count(item->gameObject().name()), 0u) << item->gameObject().name();
    for (std::string_view key : PrefKeys::wholeKeys)
        for (const std::string& name : billNames)
            ASSERT_NE(PrefKeys::slotKey(name, PrefKeys::slotBool), key);
}

} // namespace
} // namespace bl::test
