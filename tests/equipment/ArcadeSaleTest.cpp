// Selling seats with the sell gun on the game scene: an arcade machine stops being a ready seat, and a
// console corner leaves its lists and the computers list.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/Computers.h"
#include "equipment/ConsoleController.h"
#include "equipment/GameConsoleNameSetter.h"
#include "tests/player/RayScene.h"

namespace bl::test {
namespace {

// Takes the sell gun from its stand and holds its beam low on the item until it is sold.
void sell(RayScene& s, GameObject& item) {
    GameObject* gun = s.scene().find("Cafe/ToolStands/SellGun");
    if (!gun) throw std::runtime_error("no sell gun on the scene");
    s.player->transform().setPosition(Vec3::scale(gun->transform().position(), {1, 0, 1}) + Vec3{-1, 0, 0});
    s.frames(1);
    s.aimAt(*gun);
    s.frames(1);
    s.press("hand");
    s.player->transform().setPosition({0, 0, -3});
    s.frames(1);
    s.aimAt(item.transform().position() + Vec3{0, 0.01f, 0});
    s.frames(1);
    s.input().setButton("sell", true);
    s.seconds(2);
    s.input().setButton("sell", false);
    s.frames(2);
}

TEST(ArcadeSale, ASoldMachineIsNoReadySeat) {
    RayScene s;
    GameObject& machine = s.item("arcade1", {0, 0, -0.6f}, 180);
    s.seconds(0.5);
    ArcadeMachine* arcade = machine.getComponent<ArcadeMachine>();
    ASSERT_TRUE(arcade && arcade->readyToUse) << "restored machines stand ready";
    ASSERT_EQ(ArcadeNameSetter::Instance->readyArcades.size(), 1u);
    sell(s, machine);
    EXPECT_TRUE(ArcadeNameSetter::Instance->readyArcades.empty());
    EXPECT_TRUE(s.scene().findWithTag("obj").empty()) << "not sold";
}

TEST(ArcadeSale, ASoldConsoleCornerLeavesItsListsAndItsRow) {
    RayScene s;
    GameObject& corner = s.item("tvtable", {0, 0, -0.6f}, 180);
    s.seconds(0.5);
    ConsoleController* console = corner.getComponent<ConsoleController>();
    ASSERT_NE(console, nullptr);
    ASSERT_NE(console->myComputer, nullptr);
    Ref<GameObject> row = &console->myComputer->gameObject();
    GameConsoleNameSetter& names = *GameConsoleNameSetter::Instance;
    ASSERT_EQ(names.tables.size(), 1u);
    names.AddReadyTable(console); // as if it were complete: selling it must take it off both lists
    sell(s, corner);
    EXPECT_TRUE(s.scene().findWithTag("obj").empty()) << "not sold";
    EXPECT_TRUE(names.tables.empty());
    EXPECT_TRUE(names.readyTables.empty());
    EXPECT_TRUE(!row || !row->activeInHierarchy()) << "its row on the computers list is gone";
}

} // namespace
} // namespace bl::test
