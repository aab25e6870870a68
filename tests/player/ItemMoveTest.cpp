// Saved items come back at their pose and switch on what they are: cooling, arcade games, poster pictures.
#include <gtest/gtest.h>

#include "core/SaveSequence.h"
#include "desktop/Poster.h"
#include "desktop/VideoManager.h"
#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/Cooler.h"
#include "equipment/CoolingSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "player/Cardboard.h"
#include "player/ItemName.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// Adds room anchors and an arcade list to the item world, on one object activated before a test
// restores anything. The tests expect a restored device to be registered as soon as SpawnSavedItem
// returns, so both components have to be in the scene by then.
struct RestoreWorld : ItemWorld {
    RestoreWorld() {
        auto& rooms = scene().createObject("Rooms");
        cooling = &rooms.addComponent<CoolingSystem>();
        // Pointers to members let the loop below fill nine separately named fields by index. The
        // order matters, because the index also decides where a room stands.
        Vec3 CoolingSystem::*anchors[] = {&CoolingSystem::room1Pos, &CoolingSystem::room2Pos,
                                          &CoolingSystem::room3Pos, &CoolingSystem::room4Pos,
                                          &CoolingSystem::room5Pos, &CoolingSystem::room6Pos,
                                          &CoolingSystem::room7Pos, &CoolingSystem::room8Pos,
                                          &CoolingSystem::room9Pos};
        // Room k + 1 gets its anchor at x = 10k, so ROOM1 is at 0, ROOM4 at 30 and ROOM9 at 80,
        // all at height 1.5 and z 0. The positions in the tests below are chosen against this row.
        for (int k = 0; k < 9; ++k) cooling->*anchors[k] = Vec3{static_cast<float>(k) * 10, 1.5f, 0};
        arcades = &rooms.addComponent<ArcadeNameSetter>();
        scene().activate(rooms);
    }
    CoolingSystem* cooling = nullptr;
    ArcadeNameSetter* arcades = nullptr;
};

TEST(ItemMove, ARestoredItemStandsAtItsSavedPoseWithItsOwnStars) {
    RestoreWorld world;
    // After the identifier come the position (1, 0.5, -2), the angles (0, 135, 0) and the poster
    // number, where -1 means none.
    GameObject* chair = world.itemMove->SpawnSavedItem("chair7", 1, 0.5f, -2, 0, 135, 0, -1);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(world.itemMove->savedSpawnItem, &world.templates().get("chair7"));
    const Vec3 p = chair->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 0.5f, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);
    EXPECT_NEAR(chair->transform().eulerAngles().y, 135, 1e-2);
    auto* name = chair->getComponent<ItemName>();
    EXPECT_EQ(name->itemID, "chair7");
    EXPECT_FALSE(name->_secondHand);
    EXPECT_EQ(name->mySaver, nullptr) << "the load gives the slot";
    // Restoring must not claim a slot or raise the count, since the saved item already has its
    // place in the save.
    EXPECT_EQ(world.saver->saveItemCount, 0);
}

TEST(ItemMove, ARestoredAirConditionerOrCeilingFanCoolsItsRoomAtOnce) {
    for (const char* id : {"ac2", "cfan1"}) {
        SCOPED_TRACE(id);
        // A fresh world for each device keeps the room powers at zero beforehand; in a shared one
        // the second device would add to the first one's cooling.
        RestoreWorld world;
        // x = 31 is one unit past ROOM4's anchor at 30 and nine short of ROOM5's at 40, so ROOM4
        // has to be chosen.
        GameObject* device = world.itemMove->SpawnSavedItem(id, 31, 2.8f, 1, 0, 90, 0, -1);
        ASSERT_NE(device, nullptr);
        auto* cooler = device->getComponentInChildren<Cooler>(true);
        ASSERT_NE(cooler, nullptr);
        EXPECT_TRUE(cooler->isCooling);
        EXPECT_EQ(cooler->MontagedRoomName, "ROOM4");
        EXPECT_GT(cooler->coolerLevel, 0);
        // No frame is stepped after the spawn, so the room's power must have been raised during
        // the restore itself.
        EXPECT_FLOAT_EQ(world.cooling->room4Power, cooler->coolerLevel);
        EXPECT_FLOAT_EQ(world.cooling->room3Power, 0);
        ASSERT_NE(cooler->mySource, nullptr);
        EXPECT_TRUE(cooler->mySource->enabled()) << "its running sound is on";
    }
}

TEST(ItemMove, ARestoredArcadeMachineIsReadyForCustomersAtOnce) {
    RestoreWorld world;
    GameObject* arcade = world.itemMove->SpawnSavedItem("arcade3", -3, 0, 2, 0, 0, 0, -1);
    ASSERT_NE(arcade, nullptr);
    auto* machine = arcade->getComponent<ArcadeMachine>();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->readyToUse);
    EXPECT_TRUE(machine->useable);
    // The machine enters the list during the restore, again without a frame in between, and
    // exactly once.
    ASSERT_EQ(world.arcades->readyArcades.size(), 1u);
    EXPECT_EQ(world.arcades->readyArcades[0], machine);

    auto* video = arcade->getComponent<ItemName>()->videoClip->getComponent<VideoManager>();
    ASSERT_NE(video, nullptr);
    int showing = 0;
    // Each active video object adds one to the sum, so two playing together would fail as surely
    // as none.
    for (GameObject* v : video->allVideos) showing += v->activeSelf();
    EXPECT_EQ(showing, 1) << "one ordinary game video plays";
    EXPECT_FALSE(video->videoxxx->activeSelf());
    EXPECT_TRUE(video->mySource->enabled());
}

TEST(ItemMove, ARestoredPosterShowsItsPictureAndOtherItemsIgnoreThePosterNumber) {
    RestoreWorld world;
    // The last argument picks the picture: 4 ends up in posterNumber and selects the texture
    // "poster4".
    GameObject* poster = world.itemMove->SpawnSavedItem("poster", 0, 1.5f, 4.9f, 0, 180, 0, 4);
    EXPECT_EQ(poster->getComponent<Poster>()->posterNumber, 4);
    EXPECT_EQ(poster->getComponent<Poster>()->frontPoster->material.texture, "poster4");

    GameObject* plain = world.itemMove->SpawnSavedItem("poster", 1, 1.5f, 4.9f, 0, 180, 0, -1);
    EXPECT_EQ(plain->getComponent<Poster>()->frontPoster->material.texture, "poster1") << "-1: the template's own";
}

// The save slots reach the catalogue through the spawner hook the player fills: the same item, at
// its saved pose, or nothing for an unknown identifier.
TEST(ItemMove, TheSaveSlotsSpawnThroughTheHookThePlayerFills) {
    RestoreWorld world;
    const SaveSequence& saves = world.engine().service<SaveSequence>();
    ASSERT_TRUE(saves.spawnItem);
    // The hook takes its arguments in the same order as SpawnSavedItem, with the poster number
    // last.
    GameObject* poster = saves.spawnItem("poster", 0, 1.5f, 4.9f, 0, 180, 0, 4);
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->getComponent<ItemName>()->itemID, "poster");
    EXPECT_NEAR(poster->transform().position().z, 4.9f, 1e-4);
    EXPECT_EQ(poster->getComponent<Poster>()->posterNumber, 4);
    EXPECT_EQ(saves.spawnItem("sofa1", 0, 0, 0, 0, 0, 0, -1), nullptr);
}

TEST(ItemMove, AnUnknownIdentifierRestoresNothingAndABoxForItUnpacksEmpty) {
    RestoreWorld world;
    EXPECT_EQ(world.itemMove->SpawnSavedItem("sofa1", 0, 0, 0, 0, 0, 0, -1), nullptr);

    auto& box = *world.spawn("thrownBox", {0, 1, 0}).getComponent<Cardboard>();
    // The box accepts the unknown identifier without failing, but holds nothing to spawn, so
    // unpacking it returns null.
    world.itemMove->SendItemTrueCardboard("sofa1", &box, 3, 0, false);
    EXPECT_EQ(box.Spawnitem, nullptr);
    EXPECT_EQ(box.Unpack(), nullptr);
    // One frame passes before the search, so that an item appearing late would still be found.
    world.frames(1);
    EXPECT_TRUE(world.tagged("obj").empty());
    EXPECT_EQ(world.saver->saveItemCount, 0);
}

TEST(CoolingSystem, TheNearestRoomWinsAndTiesGoToTheLowerNumber) {
    RestoreWorld world;
    auto& c = *world.cooling;
    // ROOM6 at x = 50 is about 3.9 units away in all three axes, ROOM7 at x = 60 about 8.7.
    EXPECT_EQ(c.WhatMyCoolingSystem({52, 0, 3}), "ROOM6");
    // x = 15 is 5 from both 10 and 20. A later room has to be strictly nearer to replace an
    // earlier one.
    EXPECT_EQ(c.WhatMyCoolingSystem({15, 1.5f, 0}), "ROOM2") << "halfway between ROOM2 and ROOM3";
    EXPECT_EQ(c.WhatMyCoolingSystem({1, 1.5f, 0}), "ROOM1");
    // The call above left ROOM1 as the answer, which would look like a proper find in the next
    // check. A different name shows that the earlier result is kept.
    c.roomName = "ROOM5";
    c.room2Pos = {100, 0, 0};
    // Right on ROOM1's anchor measures 0, which no room beats: the room found before stays.
    EXPECT_EQ(c.WhatMyCoolingSystem(c.room1Pos), "ROOM5");
}

TEST(Cooler, SwitchingOffGivesTheRoomItsCoolingBack) {
    RestoreWorld world;
    GameObject* ac = world.itemMove->SpawnSavedItem("ac1", 0, 2.5f, 0, 0, 0, 0, -1);
    auto* cooler = ac->getComponentInChildren<Cooler>(true);
    // At x = 0 and x = 1 both devices are nearest to ROOM1, so they share one power value.
    GameObject* second = world.itemMove->SpawnSavedItem("ac2", 1, 2.5f, 0, 0, 0, 0, -1);
    auto* other = second->getComponentInChildren<Cooler>(true);
    EXPECT_FLOAT_EQ(world.cooling->room1Power, cooler->coolerLevel + other->coolerLevel);
    cooler->NoCool();
    // Switching off subtracts the device's own level and leaves the other's share; resetting the
    // room to zero would fail here.
    EXPECT_FLOAT_EQ(world.cooling->room1Power, other->coolerLevel);
    EXPECT_FALSE(cooler->isCooling);
    EXPECT_EQ(cooler->MontagedRoomName, "");
    EXPECT_FALSE(cooler->mySource->enabled());
}

} // namespace
} // namespace bl::test
