// Arcade machines: ready and listed once from being set down or restored until they are picked up
// or sold, through the moments an item changes hands.
#include <gtest/gtest.h>

#include <algorithm>

#include "equipment/ArcadeMachine.h"
#include "player/ItemHooks.h"
#include "tests/equipment/TableWorld.h"

namespace bl::test {
namespace {

int listed(const TableWorld& w, const ArcadeMachine& a) {
    return static_cast<int>(std::count(w.arcades->readyArcades.begin(), w.arcades->readyArcades.end(), &a));
}

TEST(ArcadeMachine, ListedOnceFromSetDownUntilPickedUpOrSold) {
    TableWorld w;
    GameObject& machine = w.setDown("arcade3", {0, 0.01f, 2});
    ArcadeMachine& a = *machine.getComponent<ArcadeMachine>();
    ASSERT_NE(a.usePosition, nullptr) << "where a customer stands to play";
    EXPECT_GT(a.arcadeMoney, 0);
    auto& hooks = w.engine().service<ItemHooks>();
    const ItemHooks::Event e{machine, &w.name(machine)};

    struct Step {
        const char* what;
        const ItemHooks::Moment ItemHooks::*moment;
        int listedAfter;
    };
    const Step steps[] = {
        {"set down", &ItemHooks::placed, 1},     {"set down again", &ItemHooks::placed, 1},
        {"picked up", &ItemHooks::pickedUp, 0},  {"picked up again", &ItemHooks::pickedUp, 0},
        {"set down anew", &ItemHooks::placed, 1}, {"sold", &ItemHooks::sold, 0},
        {"restored", &ItemHooks::restored, 1},   {"restored again", &ItemHooks::restored, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        (hooks.*s.moment).run(e);
        EXPECT_EQ(listed(w, a), s.listedAfter);
        EXPECT_EQ(a.readyToUse, s.listedAfter == 1);
        EXPECT_EQ(a.useable, s.listedAfter == 1);
    }
}

// A customer playing marks the machine taken; setting it down once more does not free it.
TEST(ArcadeMachine, SettingDownAListedMachineAgainKeepsItTaken) {
    TableWorld w;
    GameObject& machine = w.setDown("arcade1", {0, 0.01f, 2});
    ArcadeMachine& a = *machine.getComponent<ArcadeMachine>();
    auto& hooks = w.engine().service<ItemHooks>();
    hooks.placed.run({machine, &w.name(machine)});
    a.useable = false;
    hooks.placed.run({machine, &w.name(machine)});
    EXPECT_FALSE(a.useable);
    EXPECT_EQ(listed(w, a), 1);
}

// Other items going through the same moments leave the list alone.
TEST(ArcadeMachine, OtherItemsAreNoArcades) {
    TableWorld w;
    GameObject& chair = w.setDown("chair1", {0, 0.01f, 2});
    auto& hooks = w.engine().service<ItemHooks>();
    hooks.placed.run({chair, &w.name(chair)});
    hooks.restored.run({chair, &w.name(chair)});
    EXPECT_TRUE(w.arcades->readyArcades.empty());
}

// A machine taken out of the scene is no ready seat any more.
TEST(ArcadeMachine, AMachineGoneFromTheSceneLeavesTheList) {
    TableWorld w;
    GameObject& machine = w.setDown("arcade2", {0, 0.01f, 2});
    w.engine().service<ItemHooks>().placed.run({machine, &w.name(machine)});
    ASSERT_EQ(w.arcades->readyArcades.size(), 1u);
    w.scene().destroy(machine);
    w.frames(1);
    GameObject& other = w.setDown("arcade2", {2, 0.01f, 2});
    w.engine().service<ItemHooks>().placed.run({other, &w.name(other)});
    EXPECT_EQ(w.arcades->readyArcades.size(), 1u) << "only the machine still standing";
}

} // namespace
} // namespace bl::test
