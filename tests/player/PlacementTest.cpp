// Carrying and placing items on the game scene: the green and red rules, the wall sides, the facing
// limit, what a set-down item does under physics, its look afterwards, and throwing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Layers.h"
#include "desktop/Miner.h"
#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/Cooler.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "player/MaterialColorDesigner.h"
#include "player/Wall.h"
#include "tests/player/RayScene.h"

namespace bl::test {
namespace {

MaterialColorDesigner& tints(RayScene& s) { return *s.ray->materialColorDesigner; }

bool allTinted(const RayScene& s, const Color& c) {
    for (const MeshRenderer* r : s.ray->itemRenderer)
        if (!(r->material.color == c) || r->material.shader != MaterialColorDesigner::transparentShader) return false;
    return !s.ray->itemRenderer.empty();
}

// Food may only stand on tables.
TEST(Placement, FoodIsGreenOverATableAndRedOverTheFloor) {
    struct Case {
        bool overTable;
        bool green;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        RayScene s;
        GameObject& table = s.item("table1", {0, 0, -1});
        s.seconds(0.5); // settles on the floor
        GameObject& hotDog = s.item("hotdog", {0.8f, 0, -2});
        s.pickUp(hotDog);
        const Vec3 spot = c.overTable ? table.transform().position() + Vec3{0, 0.74f, 0} : Vec3{0.9f, 0, -1};
        s.placeOver(spot);
        EXPECT_LT(s.ray->itemDistance, PlayerRaycast::placeableDistance);
        EXPECT_EQ(s.ray->itemGreen, c.green) << (c.overTable ? "over the table" : "over the floor");
        EXPECT_TRUE(allTinted(s, c.green ? tints(s).greenColor : tints(s).redColor));
    }
}

// An item hung on a wall takes the fixed turn of the side the wall faces; the first set flag wins.
TEST(Placement, AWallItemTakesTheTurnOfTheWallsSide) {
    struct Case {
        const char* name;
        bool front, left, back, right;
        Vec3 expected;
    };
    const Vec3 front{0, 10, 0}, left{0, 100, 0}, back{0, 190, 0}, right{0, 280, 0};
    const Case cases[] = {{"front", true, false, false, false, front},
                          {"left", false, true, false, false, left},
                          {"back", false, false, true, false, back},
                          {"right", false, false, false, true, right},
                          {"left before back", false, true, true, false, left},
                          {"no side: the turn of the player", false, false, false, false, Vec3{0, 0, 0}}};
    for (const Case& c : cases) {
        RayScene s;
        GameObject& wallObject = s.box("Wall", "wall", {0, 1.5f, -0.9f}, {3, 3, 0.2f});
        Wall& wall = wallObject.addComponent<Wall>();
        wall.wallFront = c.front;
        wall.wallleft = c.left;
        wall.wallback = c.back;
        wall.wallright = c.right;
        GameObject& poster = s.item("poster", {0.8f, 0.5f, -2});
        s.seconds(0.7);
        auto* name = poster.getComponent<ItemName>();
        ASSERT_TRUE(name->requiredTag && name->useRotationClips);
        name->frontEulerAngles = front;
        name->leftEulerAngles = left;
        name->backEulerAngles = back;
        name->rightEulerAngles = right;
        s.pickUp(poster);
        s.placeOver({0, 1.5f, -1});
        EXPECT_TRUE(s.ray->itemGreen) << c.name;
        EXPECT_NEAR(poster.transform().eulerAngles().y, c.expected.y, 0.01f) << c.name;
    }
}

// Over a surface with the right tag that is no wall, a wall item keeps the tint it had; a surface with
// another tag turns it red.
TEST(Placement, AWallItemOverOtherSurfaces) {
    RayScene s;
    s.box("Wall", "wall", {-1, 1.5f, -0.9f}, {2, 3, 0.2f}).addComponent<Wall>().wallFront = true;
    s.box("Pillar", "wall", {1, 1.5f, -0.9f}, {2, 3, 0.2f}); // tagged like a wall, but no Wall
    GameObject& poster = s.item("poster", {0.8f, 0.5f, -2});
    s.seconds(0.7);
    s.pickUp(poster);
    s.placeOver({-1, 1.5f, -1});
    ASSERT_TRUE(s.ray->itemGreen);
    s.placeOver({1, 1.5f, -1});
    EXPECT_TRUE(s.ray->itemGreen) << "the pillar left the green as it was";
    EXPECT_TRUE(allTinted(s, tints(s).greenColor));
    s.placeOver({0, 0, -2}); // the floor
    EXPECT_FALSE(s.ray->itemGreen);
    EXPECT_TRUE(allTinted(s, tints(s).redColor));
}

// A screen on a table must face the player's head within maxClamps degrees.
TEST(Placement, AScreenFacingAwayFromThePlayerIsRed) {
    struct Case {
        float turn; // the item's heading; 180 faces the player
        bool green;
    };
    for (const Case c : {Case{180, true}, Case{220, true}, Case{250, false}, Case{0, false}}) {
        RayScene s;
        GameObject& table = s.item("table1", {0, 0, -1});
        s.seconds(0.5);
        GameObject& screen = s.item("screen1", {0.8f, 0, -2});
        const auto* name = screen.getComponent<ItemName>();
        ASSERT_TRUE(name->useRotationClips);
        ASSERT_EQ(name->requiredItemGroup, "table");
        s.ray->itemQuaternionY = c.turn;
        s.pickUp(screen);
        s.placeOver(table.transform().position() + Vec3{0, 0.74f, 0});
        s.frames(2);
        EXPECT_EQ(s.ray->itemGreen, c.green) << "turned " << c.turn << ", facing " << name->angle << " degrees away";
    }
}

// Things on walls and ceilings, miners and the wall television stay exactly where they are put; a
// chair falls under physics. Each is set down on a surface that is then taken away.
TEST(Placement, SetDownKindsStayOrFall) {
    struct Case {
        const char* itemID;
        const char* surfaceTag;
        Vec3 surfaceCentre, surfaceSize, spot;
        bool stays;
        const char* clip;
    };
    const Vec3 wallCentre{0, 1.5f, -0.9f}, wallSize{3, 3, 0.2f}, wallSpot{0, 1.5f, -1};
    const Vec3 standCentre{0, 0.25f, -1.5f}, standSize{2, 0.5f, 2}, standSpot{0, 0.5f, -1.5f};
    const Case cases[] = {
        {"ac1", "wall", wallCentre, wallSize, wallSpot, true, "buildSfx"},
        {"poster", "wall", wallCentre, wallSize, wallSpot, true, "buildSfx"},
        {"tv5", "wall", wallCentre, wallSize, wallSpot, true, "buildSfx"},
        {"cfan1", "ceiling", {0, 2.7f, -1.5f}, {3, 0.2f, 3}, {0, 2.6f, -1.5f}, true, "buildSfx"},
        {"miner", "floor", standCentre, standSize, standSpot, true, "buildSfx"},
        {"chair1", "floor", standCentre, standSize, standSpot, false, "bDrop2"},
    };
    for (const Case& c : cases) {
        RayScene s;
        GameObject& surface = s.box("Surface", c.surfaceTag, c.surfaceCentre, c.surfaceSize);
        surface.addComponent<Wall>().wallFront = true;
        GameObject& item = s.item(c.itemID, {0.8f, 0.6f, -2.2f});
        s.seconds(0.7); // lands
        s.pickUp(item);
        s.placeOver(c.spot);
        ASSERT_TRUE(s.ray->itemGreen) << c.itemID;
        s.releasePut();
        ASSERT_EQ(s.ray->_item, nullptr) << c.itemID << " was not set down";
        EXPECT_EQ(s.played(c.clip), 1) << c.itemID;
        const float y = item.transform().position().y;
        surface.setActive(false);
        s.seconds(1.5);
        auto* body = item.getComponent<Rigidbody>();
        EXPECT_EQ(body->isKinematic(), c.stays) << c.itemID;
        if (c.stays) {
            EXPECT_FLOAT_EQ(item.transform().position().y, y) << c.itemID;
        } else {
            EXPECT_LT(item.transform().position().y, 0.05f) << c.itemID << " did not fall to the floor";
        }
    }
}

// A device is off while carried and on again once set down: the cooler cools, the miner may run,
// the arcade machine counts as a ready seat.
TEST(Placement, ADeviceIsOffWhileCarriedAndOnOnceSetDown) {
    struct Case {
        const char* itemID;
        const char* surfaceTag;
        Vec3 surfaceCentre, surfaceSize, spot;
        std::function<bool(GameObject&)> on;
    };
    const Vec3 standCentre{0, 0.25f, -1.5f}, standSize{2, 0.5f, 2}, standSpot{0, 0.5f, -1.5f};
    const Case cases[] = {
        {"ac1", "wall", {0, 1.5f, -0.9f}, {3, 3, 0.2f}, {0, 1.5f, -1},
         [](GameObject& o) {
             auto* cooler = o.getComponentInChildren<Cooler>(true);
             return cooler && cooler->isCooling;
         }},
        {"miner", "floor", standCentre, standSize, standSpot,
         [](GameObject& o) {
             auto* miner = o.getComponentInChildren<Miner>(true);
             return miner && miner->minerIsReady;
         }},
        {"arcade3", "floor", standCentre, standSize, standSpot,
         [](GameObject& o) {
             auto* arcade = o.getComponent<ArcadeMachine>();
             const auto& ready = ArcadeNameSetter::Instance->readyArcades;
             return arcade && arcade->readyToUse && std::find(ready.begin(), ready.end(), arcade) != ready.end();
         }},
    };
    for (const Case& c : cases) {
        RayScene s;
        GameObject& surface = s.box("Surface", c.surfaceTag, c.surfaceCentre, c.surfaceSize);
        surface.addComponent<Wall>().wallFront = true;
        GameObject& item = s.item(c.itemID, {0.8f, 0.6f, -2.2f});
        // The miner's box model carries no miner yet: the test fits one, as a built miner would have.
        if (std::string_view(c.itemID) == "miner") item.addComponent<Miner>();
        s.seconds(0.7);
        s.pickUp(item);
        EXPECT_FALSE(c.on(item)) << c.itemID << " while carried";
        s.placeOver(c.spot);
        ASSERT_TRUE(s.ray->itemGreen) << c.itemID;
        s.releasePut();
        ASSERT_EQ(s.ray->_item, nullptr) << c.itemID << " was not set down";
        EXPECT_TRUE(c.on(item)) << c.itemID << " once set down";
    }
}

// Tables are hammered together; the random draw picks one of the two sounds.
TEST(Placement, ATableIsHammeredTogether) {
    RayScene s;
    GameObject& table = s.item("table1", {0.8f, 0, -2});
    s.pickUp(table);
    s.placeOver({0, 0, -0.8f});
    s.releasePut();
    EXPECT_EQ(s.played("tableHammer") + s.played("tableHammer2"), 1);
    EXPECT_EQ(table.layer(), Layers::Chair);
    for (Transform* part : table.transform().children()) EXPECT_EQ(part->gameObject().layer(), Layers::Chair);
}

// The ceiling fan hangs high: its distance counts 1.5 units less.
TEST(Placement, ACeilingFanIsJudgedNearer) {
    RayScene s;
    s.box("Ceiling", "ceiling", {0, 2.7f, -1}, {3, 0.2f, 4});
    GameObject& fan = s.item("cfan1", {0.8f, 0.6f, -2.2f});
    s.seconds(0.7);
    s.pickUp(fan);
    s.placeOver({0, 2.6f, -0.2f});
    const float real = Vec3::distance(s.player->transform().position(), fan.transform().position());
    EXPECT_NEAR(s.ray->itemDistance, real - 1.5f, 0.05f);
    EXPECT_GT(real, PlayerRaycast::placeableDistance);
    EXPECT_TRUE(s.ray->itemGreen);
}

// Items are drawn in several colours: after a placement every part gets back its own colour and
// shader, not the first part's.
TEST(Placement, EveryPartGetsBackItsOwnLook) {
    RayScene s;
    GameObject& table = s.item("table1", {0.8f, 0, -2});
    auto renderers = table.getComponentsInChildren<MeshRenderer>(true);
    ASSERT_GE(renderers.size(), 2u);
    renderers[0]->material.color = {0.9f, 0.1f, 0.1f, 1};
    renderers[1]->material.color = {0.1f, 0.1f, 0.9f, 1};
    renderers[1]->material.shader = "Unlit";
    std::vector<Material> before;
    for (const MeshRenderer* r : renderers) before.push_back(r->material);

    s.pickUp(table);
    s.placeOver({0, 0, 1.5f}); // too far: red
    ASSERT_FALSE(s.ray->itemGreen);
    s.releasePut(); // back to the hands
    ASSERT_EQ(s.ray->_item, &table);
    for (std::size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->material, before[i]) << "part " << i;

    s.placeOver({0, 0, -0.8f});
    ASSERT_TRUE(s.ray->itemGreen);
    s.releasePut(); // set down
    for (std::size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->material, before[i]) << "part " << i;
}

// Parts tagged "nocheck" keep their look while the item is tinted.
TEST(Placement, NocheckPartsAreNotTinted) {
    RayScene s;
    GameObject& table = s.item("table1", {0.8f, 0, -2});
    GameObject& part = table.transform().child(0)->gameObject();
    part.setTag("nocheck");
    const Material own = part.getComponent<MeshRenderer>()->material;
    s.pickUp(table);
    s.placeOver({0, 0, -0.8f});
    ASSERT_TRUE(s.ray->itemGreen);
    EXPECT_EQ(part.getComponent<MeshRenderer>()->material, own);
    EXPECT_EQ(table.transform().child(1)->gameObject().getComponent<MeshRenderer>()->material.color,
              tints(s).greenColor);
}

// Throwing while "put" is held ends the placement; the item flies, and the hands are free again.
TEST(Placement, ThrowingEndsThePlacementAndFreesTheHands) {
    RayScene s;
    GameObject& chair = s.item("chair1", {0.8f, 0, -2});
    s.pickUp(chair);
    s.placeOver({0, 0, -0.5f});
    ASSERT_TRUE(chair.getComponent<ItemName>()->moveable);
    s.aimAt(Vec3{0, 1.6f, 3});
    s.press("throw");
    auto* name = chair.getComponent<ItemName>();
    EXPECT_FALSE(name->moveable);
    EXPECT_FALSE(name->taked);
    EXPECT_TRUE(name->throwwed);
    EXPECT_EQ(s.ray->_item, nullptr);
    EXPECT_EQ(s.ray->movedItemID, "");
    EXPECT_FALSE(ItemMove::Instance->itemMoved);
    EXPECT_EQ(chair.layer(), Layers::Default);
    EXPECT_FALSE(chair.getComponent<Rigidbody>()->isKinematic());
    s.input().setButton("put", false);
    s.seconds(0.3);
    EXPECT_GT(chair.transform().position().z, -0.5f) << "the throw sent it forwards";

    // The hands take something else now.
    GameObject& other = s.item("table1", {0.8f, 0, -2});
    s.pickUp(other);
}

// "throw" does nothing while the hands are empty.
TEST(Placement, ThrowWithEmptyHandsDoesNothing) {
    RayScene s;
    GameObject& chair = s.item("chair1", {0, 0, -1.8f});
    s.aimAt(chair);
    s.press("throw");
    EXPECT_FALSE(chair.getComponent<ItemName>()->throwwed);
    EXPECT_FALSE(ItemMove::Instance->itemMoved);
}

} // namespace
} // namespace bl::test
