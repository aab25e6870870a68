// Delivery boxes land on the delivery spots in turn; thieves' loot and stand purchases have spots of their own.
#include <gtest/gtest.h>

#include "player/ItemName.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// Compares positions axis by axis and names both objects on failure. It returns void because the
// ASSERT macros need that, and a failed one leaves this helper, not the calling test.
void expectAt(const GameObject* box, const GameObject* spot) {
    ASSERT_NE(box, nullptr);
    ASSERT_NE(spot, nullptr);
    const Vec3 a = box->transform().position(), b = spot->transform().position();
    EXPECT_NEAR(a.x, b.x, 1e-4) << box->name() << " is not at " << spot->name();
    EXPECT_NEAR(a.y, b.y, 1e-4) << box->name() << " is not at " << spot->name();
    EXPECT_NEAR(a.z, b.z, 1e-4) << box->name() << " is not at " << spot->name();
}

TEST(ItemSpawnerManager, FivePurchasesLandOnSpotsOneTwoThreeFourOne) {
    ItemWorld world;
    auto& s = *world.spawner;
    GameObject* expected[] = {s.orderSpawnPosition1, s.orderSpawnPosition2, s.orderSpawnPosition3,
                              s.orderSpawnPosition4, s.orderSpawnPosition1};
    // The turn runs through four spots and starts over, so the fifth box lands where the first
    // did. No frame is stepped, so the boxes are still exactly on their spots when compared.
    for (int i = 0; i < 5; ++i) {
        GameObject* box = s.SpawnItem("Rio Chair", "chair1", 2.5f);
        expectAt(box, expected[i]);
        // The manager also keeps the spot it used last, which must agree with where the box went.
        EXPECT_EQ(s.orderSpawnPosition, expected[i]);
        EXPECT_EQ(box->tag(), "box");
        EXPECT_NEAR(box->transform().eulerAngles().y, 0, 1e-3);
        auto* name = box->getComponent<ItemName>();
        EXPECT_EQ(name->itemName, "Rio Chair");
        EXPECT_EQ(name->itemID, "chair1");
        EXPECT_FLOAT_EQ(name->starPoint, 2.5f);
        EXPECT_FALSE(name->_secondHand);
    }
    // Five deliveries leave the same count as a single one, since the fifth opens a new round.
    EXPECT_EQ(s.orderSpawnCount, 1);
}

TEST(ItemSpawnerManager, ThiefLootLandsOnItsOwnSpotAndLeavesTheDeliveryTurnAlone) {
    ItemWorld world;
    auto& s = *world.spawner;
    expectAt(s.SpawnItem("Nova PC Case", "case1", 1), s.orderSpawnPosition1);
    GameObject* loot = s.ThiefStealSpawnItem("K2 Keyboard", "keyboard2", 3.5f);
    expectAt(loot, s.thiefBoxSpawnPositions);
    EXPECT_FLOAT_EQ(loot->getComponent<ItemName>()->starPoint, 3.5f);
    EXPECT_EQ(s.orderSpawnCount, 1);
    // Had the loot taken a turn, this box would be on the third spot.
    expectAt(s.SpawnItem("Nova PC Case", "case1", 1), s.orderSpawnPosition2);
}

TEST(ItemSpawnerManager, APosterBoxCarriesItsPictureInsteadOfStars) {
    ItemWorld world;
    GameObject* box = world.spawner->SpawnPoster("Poster", "poster", 7);
    auto* name = box->getComponent<ItemName>();
    // The picture number travels in posterCount, and starPoint stays at zero.
    EXPECT_EQ(name->posterCount, 7);
    EXPECT_FLOAT_EQ(name->starPoint, 0);
    expectAt(box, world.spawner->orderSpawnPosition1);
    EXPECT_EQ(world.spawner->orderSpawnCount, 1) << "a poster takes its turn like any purchase";
}

TEST(ItemSpawnerManager, StandPurchasesLandOnTheStandsSpotWithTheirPrice) {
    ItemWorld world;
    auto& stand = world.scene().createObject("StandSpot");
    stand.transform().setPosition({6, 0.5f, -2});
    world.scene().activate(stand);

    GameObject* cheap = world.spawner->MySpawnCheapSpawnItem("Pilot Office Chair", "chair4", 90, &stand);
    expectAt(cheap, &stand);
    // The two stand calls differ in this mark: the cheap one makes a second-hand item, the other a
    // new one. Both carry the price they were given.
    EXPECT_TRUE(cheap->getComponent<ItemName>()->_secondHand);
    EXPECT_FLOAT_EQ(cheap->getComponent<ItemName>()->itemPrices, 90);

    GameObject* miner = world.spawner->MySpawnPointSpawnItem("Crypto Miner", "miner", 2500, &stand);
    expectAt(miner, &stand);
    EXPECT_FALSE(miner->getComponent<ItemName>()->_secondHand);
    EXPECT_FLOAT_EQ(miner->getComponent<ItemName>()->itemPrices, 2500);
    EXPECT_EQ(world.spawner->orderSpawnCount, 0);
}

TEST(ItemSpawnerManager, AMissingSpotDropsNothing) {
    ItemWorld world;
    EXPECT_EQ(world.spawner->MySpawnPointSpawnItem("Crypto Miner", "miner", 2500, nullptr), nullptr);
    // The null return alone would not rule out a box left somewhere in the scene.
    EXPECT_TRUE(world.tagged("box").empty());
}

TEST(ItemSpawnerManager, ADeliveryBoxLandsOnTheFloor) {
    ItemWorld world;
    GameObject* box = world.spawner->SpawnItem("Nova PC Case", "case1", 1);
    world.seconds(2);
    // The spot is at height 0.3 and the box rests at 0.25. The tolerance of 0.03 is smaller than
    // that drop of 0.05, so a box left hanging at its spot fails.
    EXPECT_NEAR(box->transform().position().y, 0.25f, 0.03f) << "half the box's height above the floor";
}

} // namespace
} // namespace bl::test
