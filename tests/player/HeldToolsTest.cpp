// The four held tools, delivery boxes in the hands, and the sell gun, on the game scene.
#include <gtest/gtest.h>

#include "core/ItemSaver.h"
#include "core/ItemSaverManager.h"
#include "desktop/StealItemManager.h"
#include "platform/animation/Animator.h"
#include "player/EnterComputerManager.h"
#include "player/ItemSpawnerManager.h"
#include "player/SellGunController.h"
#include "tests/player/RayScene.h"

namespace bl::test {
namespace {

GameObject& standTool(RayScene& s, const std::string& name) {
    GameObject* tool = s.scene().find("Cafe/ToolStands/" + name);
    if (!tool) throw std::runtime_error("no tool " + name);
    return *tool;
}

// Walks up to a tool on its stand and looks at it.
GameObject& walkTo(RayScene& s, const std::string& name) {
    GameObject& tool = standTool(s, name);
    s.player->transform().setPosition(Vec3::scale(tool.transform().position(), {1, 0, 1}) + Vec3{-1, 0, 0});
    s.frames(1);
    s.aimAt(tool);
    s.frames(1);
    return tool;
}

void takeTool(RayScene& s, const std::string& name) {
    walkTo(s, name);
    s.press("hand");
}

Animator& hands(RayScene& s) { return *s.ray->handAnim; }

TEST(HeldTools, EachToolIsTakenIntoTheHands) {
    struct Case {
        const char* object;
        const char* tag;
        const char* id;
        Ref<GameObject> PlayerRaycast::*model;
        const char* handBool;
    };
    const Case cases[] = {{"Bat", "bat", "baseballbat", &PlayerRaycast::baseball, "baseball"},
                          {"SellGun", "sellgun", "sellgun", &PlayerRaycast::sellGun, "sellgun"},
                          {"Broom", "broom", "broom", &PlayerRaycast::broom, "broom"},
                          {"Thermometer", "tempature", "temp", &PlayerRaycast::tempratureMeter, "temp"}};
    for (const Case& c : cases) {
        RayScene s;
        takeTool(s, c.object);
        EXPECT_EQ(s.ray->movedItemID, c.id);
        EXPECT_TRUE((s.ray->*c.model)->activeSelf()) << c.object;
        EXPECT_TRUE(hands(s).getBool(c.handBool)) << c.object;
        EXPECT_EQ(s.scene().find("Cafe/ToolStands/" + std::string(c.object)), nullptr) << c.object << " still on its stand";
        EXPECT_EQ(s.played("takeBat"), 1);

        s.press("drop");
        EXPECT_EQ(s.ray->movedItemID, "");
        EXPECT_FALSE((s.ray->*c.model)->activeSelf());
        EXPECT_FALSE(hands(s).getBool(c.handBool));
        EXPECT_EQ(s.played("dropBat"), 1);
        // The bat goes back to its own spot, the others to the common one.
        GameObject* spot = std::string(c.object) == "Bat" ? s.ray->_batSpawnPos : s.ray->_gunSpawnPos;
        const auto found = s.scene().findWithTag(c.tag);
        ASSERT_EQ(found.size(), 1u) << c.object;
        GameObject* dropped = found.front();
        EXPECT_LT(Vec3::distance(dropped->transform().position(), spot->transform().position()), 1e-4f) << c.object;
    }
}

// Full hands take no tool, and say so in the log.
TEST(HeldTools, FullHandsTakeNoTool) {
    RayScene s;
    takeTool(s, "Bat");
    ASSERT_EQ(s.ray->movedItemID, "baseballbat");
    GameObject& broom = walkTo(s, "Broom");
    s.press("hand");
    EXPECT_EQ(s.ray->movedItemID, "baseballbat");
    EXPECT_TRUE(broom.activeInHierarchy());
    EXPECT_TRUE(s.logged("inventory fulled"));

    RayScene t;
    GameObject& chair = t.item("chair1", {0, 0, -1.8f});
    t.pickUp(chair);
    takeTool(t, "Broom");
    EXPECT_EQ(t.ray->movedItemID, "");
    EXPECT_TRUE(t.logged("inventory fulled"));
}

// A swing, then a second's pause before the next; no dropping mid-swing.
TEST(HeldTools, TheBatSwingsOncePerSecond) {
    RayScene s;
    takeTool(s, "Bat");
    s.press("hit");
    EXPECT_EQ(s.played("swingBat"), 1);
    EXPECT_EQ(hands(s).currentState(), "BaseballHit");
    EXPECT_FALSE(s.ray->baseballDelay);
    s.press("hit");
    s.press("drop");
    EXPECT_EQ(s.played("swingBat"), 1);
    EXPECT_EQ(s.ray->movedItemID, "baseballbat") << "dropped mid-swing";
    s.seconds(1);
    EXPECT_TRUE(s.ray->baseballDelay);
    s.press("hit");
    EXPECT_EQ(s.played("swingBat"), 2);
}

// The broom sweeps while the pointer is held and clears the trash it reaches.
TEST(HeldTools, TheBroomSweepsTrashAway) {
    RayScene s;
    takeTool(s, "Broom");
    GameObject& trash = s.box("Trash", "trash", s.player->transform().position() + Vec3{0, 0.1f, 1.2f}, {0.3f, 0.2f, 0.3f});
    s.aimAt(trash);
    s.frames(1);
    s.input().setButton("pointer", true);
    s.frames(1);
    int sweeps = 0;
    for (const char* clip : {"broomSweeting", "broomSweeting2", "broomSweeting3", "broomSweeting4", "broomSweeting5"})
        sweeps += s.played(clip);
    EXPECT_EQ(sweeps, 1);
    EXPECT_TRUE(trash.activeSelf());
    s.seconds(0.25);
    EXPECT_FALSE(trash.activeSelf());
    s.seconds(1);
    sweeps = 0;
    for (const char* clip : {"broomSweeting", "broomSweeting2", "broomSweeting3", "broomSweeting4", "broomSweeting5"})
        sweeps += s.played(clip);
    EXPECT_GE(sweeps, 3) << "a sweep every 0.4 s while held";
    s.input().setButton("pointer", false);
}

// At the computer the tools rest.
TEST(HeldTools, ToolsRestWhileAtTheComputer) {
    RayScene s;
    takeTool(s, "Bat");
    auto& o = s.scene().createObject("EnterComputerManager");
    auto& seat = o.addComponent<EnterComputerManager>();
    s.scene().activate(o);
    s.ray->enterComputerManager = &seat;
    seat.enterComputer = true;
    s.press("hit");
    s.press("drop");
    EXPECT_EQ(s.played("swingBat"), 0);
    EXPECT_EQ(s.ray->movedItemID, "baseballbat");
    // Back from the computer, the hands hold the bat again.
    seat.enterComputer = false;
    hands(s).setBool("baseball", false);
    s.ray->CheckItems();
    EXPECT_TRUE(hands(s).getBool("baseball"));
}

// A delivery box: taken into the hands with what it holds, thrown on releasing "put", and unpacked.
TEST(HeldTools, ABoxIsCarriedThrownAndUnpacked) {
    RayScene s;
    GameObject* box = ItemSpawnerManager::Instance->SpawnItem("Kaya Table", "table1", 4);
    ASSERT_NE(box, nullptr);
    s.seconds(1);
    s.player->transform().setPosition(Vec3::scale(box->transform().position(), {1, 0, 1}) + Vec3{0, 0, -1.2f});
    s.frames(1);
    s.aimAt(*box);
    s.frames(1);
    s.press("hand");
    EXPECT_TRUE(s.ray->boxObj->activeSelf());
    EXPECT_TRUE(ItemMove::Instance->itemMoved);
    EXPECT_EQ(s.ray->cardboardID, "table1");
    EXPECT_FLOAT_EQ(s.ray->starValue, 4);
    EXPECT_EQ(hands(s).currentState(), "Box");
    EXPECT_TRUE(s.scene().findWithTag("box").empty());

    // No tool while the box is in the hands.
    takeTool(s, "Broom");
    EXPECT_EQ(s.ray->movedItemID, "");

    s.aimAt(s.player->transform().position() + Vec3{0, 0.5f, -3});
    s.press("put");
    EXPECT_FALSE(s.ray->boxObj->activeSelf());
    EXPECT_FALSE(ItemMove::Instance->itemMoved);
    EXPECT_EQ(hands(s).currentState(), "Idle");
    s.seconds(3);
    GameObject* unpacked = nullptr;
    for (GameObject* o : s.scene().findWithTag("obj"))
        if (!o->destroyed() && o->getComponent<ItemName>()->itemID == "table1") unpacked = o;
    ASSERT_NE(unpacked, nullptr) << "the thrown box did not unpack";
    EXPECT_FLOAT_EQ(unpacked->getComponent<ItemName>()->starPoint, 4);
}

// The sell gun shrinks the item under its beam until it goes up for auction: a second-hand item at
// half its value.
TEST(SellGun, SellsAnItemForItsValueOrHalfOfItSecondHand) {
    for (const bool secondHand : {false, true}) {
        RayScene s;
        GameObject& chair = s.item("chair1", {0, 0, -1});
        auto* name = chair.getComponent<ItemName>();
        name->itemPrices = 100;
        name->_secondHand = secondHand;
        name->mySaver = ItemSaverManager::Instance->SaveMyItem(name, &chair);
        ASSERT_NE(name->mySaver, nullptr);
        ItemSaver* slot = name->mySaver;
        s.seconds(0.5);
        takeTool(s, "SellGun");
        s.player->transform().setPosition({0, 0, -3});
        s.frames(1);
        // Low on the chair, where the beam stays on it while it shrinks towards its feet.
        s.aimAt(Vec3{0, 0.02f, -1});
        s.frames(1);
        s.input().setButton("sell", true);
        s.frames(2);
        auto* gun = s.player->getComponent<SellGunController>();
        EXPECT_TRUE(gun->gunParticleFx->activeSelf());
        EXPECT_EQ(gun->myItem, &chair);
        EXPECT_EQ(s.played("shoot1"), 1);
        s.seconds(1.5);
        StealItemManager& auctions = *StealItemManager::Instance;
        ASSERT_EQ(auctions.auctionItemPrices.size(), 1u) << "not sold";
        EXPECT_FLOAT_EQ(auctions.auctionItemPrices[0], secondHand ? 50 : 100);
        EXPECT_EQ(auctions.auctionItemIDs[0], "chair1");
        EXPECT_FALSE(slot->itemSaved) << "the save slot is freed";
        EXPECT_TRUE(s.scene().findWithTag("obj").empty());
        EXPECT_EQ(s.played("impact5"), 1);
        s.input().setButton("sell", false);
        s.frames(2);
        EXPECT_FALSE(gun->gunParticleFx->activeSelf());
    }
}

// Taking the beam off an item before it is sold gives it back its size.
TEST(SellGun, TakingTheBeamOffRestoresTheSize) {
    RayScene s;
    GameObject& chair = s.item("chair1", {0, 0, -1});
    s.seconds(0.5);
    const Vec3 size = chair.transform().localScale();
    takeTool(s, "SellGun");
    s.player->transform().setPosition({0, 0, -3});
    s.frames(1);
    s.aimAt(chair);
    s.frames(1);
    s.input().setButton("sell", true);
    s.seconds(0.2);
    EXPECT_LT(chair.transform().localScale().x, size.x * 0.9f) << "shrinking";
    s.aimAt(Vec3{0, 1.6f, 3});
    s.frames(2);
    EXPECT_EQ(chair.transform().localScale(), size);
    EXPECT_TRUE(StealItemManager::Instance->auctionItemPrices.empty());
    // Letting go of the trigger does the same.
    s.aimAt(chair);
    s.seconds(0.2);
    ASSERT_LT(chair.transform().localScale().x, size.x);
    s.input().setButton("sell", false);
    s.frames(2);
    EXPECT_EQ(chair.transform().localScale(), size);
}

} // namespace
} // namespace bl::test
