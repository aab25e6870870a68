// The cafe computer's rows of seats and the count of free and ready seats.
#include <gtest/gtest.h>

#include "equipment/ArcadeMachine.h"
#include "equipment/ConsoleController.h"
#include "platform/ui/Slider.h"
#include "tests/equipment/TableWorld.h"

namespace bl::test {
namespace {

// One row of the cafe computer's list, spawned from its template under the world's list. It keeps
// plain references, so the world has to outlive it.
struct Row {
    TableWorld& w;
    Computers& c;
    explicit Row(TableWorld& world, const std::string& name = "desktop0")
        : w(world), c(*world.templates()
                           .spawn(world.scene(), world.templates().get("computerEntry"), {}, Quat::identity(),
                                  world.list)
                           .getComponent<Computers>()) {
        // The name goes in before the first frame, so whatever the row derives from its name is
        // already in place when a test starts checking.
        c.computerName = name;
        w.frames(1);
    }
    // Asks for the marker's own switch, so the answer does not depend on whether the list above it
    // is shown.
    bool shows(GameObject* marker) const { return marker->activeSelf(); }
};

// Makes a customer with the given time left to sit. The timer is set before the object is
// activated, so it is there from the customer's first moment in the scene.
Civil& customer(TableWorld& w, float sitTimer) {
    auto& o = w.scene().createObject("Customer");
    Civil& civil = o.addComponent<Civil>();
    civil.sitTimer = sitTimer;
    w.scene().activate(o);
    return civil;
}

TEST(Computers, ARowShowsNotSetUpFreeOrTaken) {
    TableWorld w;
    Row r(w);
    EXPECT_TRUE(r.shows(r.c.setupNot)) << "no stars yet";
    EXPECT_FALSE(r.shows(r.c.empty));

    r.c.stars = 2.5f;
    // A session length is chosen first so that its label has something to lose: the check on hour1
    // below shows that freeing the seat hides it.
    r.c.Set1Hour();
    r.c.SetEmpty();
    w.frames(1);
    EXPECT_TRUE(r.shows(r.c.empty));
    EXPECT_FALSE(r.shows(r.c.setupNot));
    EXPECT_FALSE(r.shows(r.c.hour1)) << "a free seat shows no session length";

    Civil& civil = customer(w, 300);
    r.c.SetFull(&civil);
    w.frames(1);
    EXPECT_TRUE(r.shows(r.c.full));
    EXPECT_FALSE(r.shows(r.c.empty));

    // The seat loses a part: not set up from the next frame until it is ready again.
    r.c.stars = 0;
    w.frames(1);
    EXPECT_TRUE(r.shows(r.c.setupNot));
    EXPECT_FALSE(r.shows(r.c.full));
    // A few more frames show that the row settles on not set up, although the customer was never
    // taken off it with SetEmpty.
    w.frames(3);
    EXPECT_TRUE(r.shows(r.c.setupNot));
}

TEST(Computers, TheBarRunsDownTheSeatedCustomersTimeOnceSizedTwoSecondsAfterSitting) {
    TableWorld w;
    Row r(w);
    r.c.stars = 1;
    Slider& bar = *r.c.sitSlider;
    const float before = bar.minValue;
    Civil& civil = customer(w, 360);
    r.c.SetFull(&civil);
    // 1.9 seconds and then 0.2 more put the two checks on either side of the two second mark.
    w.seconds(1.9);
    EXPECT_EQ(bar.minValue, before) << "not sized yet";
    w.seconds(0.2);
    EXPECT_FLOAT_EQ(bar.minValue, -360);
    // The bar works in negative seconds: 360 to sit gives a minimum of -360, and 120 left gives a
    // value of -120, so the value climbs towards zero as time runs out.
    civil.sitTimer = 120;
    w.frames(1);
    EXPECT_FLOAT_EQ(bar.value(), -120);
    r.c.SetEmpty();
    w.frames(1);
    EXPECT_FLOAT_EQ(bar.value(), -360) << "a free seat's bar rests at its minimum";
}

TEST(Computers, TheRowWritesNameTakingsAndStars) {
    TableWorld w;
    Row r(w, "desktop3");
    // Takings are written with one decimal and a dollar sign, 12.34 as 12.3$, and stars with two
    // decimals, 2.5 as 2.50.
    r.c.totalEarnedPrices = 12.34f;
    r.c.stars = 2.5f;
    w.frames(1);
    EXPECT_EQ(r.c.computersNameTxt->text, "desktop3");
    EXPECT_EQ(r.c.totalPrice->text, "12.3$");
    EXPECT_EQ(r.c.computerStars->text, "2.50");
}

TEST(Computers, SeatsNamedDesktopShowTheComputerIconAndAllOthersTheConsoleIcon) {
    struct Case {
        const char* name;
        bool computer;
    };
    // The number after the word is optional, but desk is too short to match and Desktop1 fails on
    // its capital letter.
    for (const Case k : {Case{"desktop0", true}, Case{"desktop", true}, Case{"console0", false}, Case{"desk", false},
                         Case{"Desktop1", false}}) {
        TableWorld w;
        Row r(w, k.name);
        EXPECT_EQ(r.shows(r.c.placeHolderPc), k.computer) << k.name;
        EXPECT_EQ(r.shows(r.c.placeHolderJoystick), !k.computer) << k.name;
    }
}

TEST(Computers, EachSessionLengthShowsOnlyItsLabel) {
    using Op = void (Computers::*)();
    // Pairs each setter with the label it should light, as member pointers, so one loop can check
    // every setter against every label.
    struct Case {
        Op op;
        Ref<GameObject> Computers::*label;
    };
    const Case cases[] = {{&Computers::SetHalfHour, &Computers::hourhalf},
                          {&Computers::Set1Hour, &Computers::hour1},
                          {&Computers::Set2Hour, &Computers::hour2},
                          {&Computers::SetLimitless, &Computers::limitless}};
    TableWorld w;
    // All cases share one row, so each setter must also put out the label lit by the one before.
    // No frame runs in between: the labels switch within the call.
    Row r(w);
    for (const Case& k : cases) {
        (r.c.*k.op)();
        for (const Case& other : cases)
            EXPECT_EQ(r.shows(r.c.*other.label), other.label == k.label) << (r.c.*other.label)->name();
    }
}

// The table flag needs a ready table nobody claimed; the count takes every ready seat, taken or not.
TEST(CheckCafeComputers, CountsReadySeatsAndFindsFreeOnes) {
    TableWorld w;
    w.check->CHECKCAFESTATUS();
    EXPECT_FALSE(w.check->pcOpen);
    EXPECT_EQ(w.check->totalReadyCount, 0);

    TableController& t = w.controller(w.table());
    w.check->CHECKCAFESTATUS();
    EXPECT_FALSE(w.check->pcOpen) << "a table that is not ready is no free seat";

    // Completes the table made above, which stands where the set's parts are put down.
    w.desktopSet();
    t.reserved = true;
    w.check->CHECKCAFESTATUS();
    EXPECT_FALSE(w.check->pcOpen);
    EXPECT_EQ(w.check->totalReadyCount, 1) << "a claimed seat still counts";
    t.reserved = false;
    w.check->CHECKCAFESTATUS();
    EXPECT_TRUE(w.check->pcOpen);

    auto& machine = w.scene().createObject("Arcade");
    ArcadeMachine& arcade = machine.addComponent<ArcadeMachine>();
    w.scene().activate(machine);
    w.arcades->AddReadyArcadeMachine(&arcade);
    // Not useable closes the arcade flag but leaves the machine on the ready list, so the total is
    // the table plus the machine, 2.
    arcade.useable = false;
    w.check->CHECKCAFESTATUS();
    EXPECT_FALSE(w.check->arcadeMachineOpen);
    EXPECT_EQ(w.check->totalReadyCount, 2);
    arcade.useable = true;
    w.check->CHECKCAFESTATUS();
    EXPECT_TRUE(w.check->arcadeMachineOpen);

    // A console corner is free while it is ready for use and not reserved.
    w.check->CHECKCAFESTATUS();
    EXPECT_FALSE(w.check->gameConsoleOpen);
    auto& cornerObject = w.scene().createObject("Corner");
    ConsoleController& corner = cornerObject.addComponent<ConsoleController>();
    w.scene().activate(cornerObject);
    // The corner has no parts here: its ready flag and its place on the list are set by hand,
    // which brings the total to 1 + 1 + 1 = 3.
    corner.readyForUse = true;
    w.consoles->readyTables.push_back(&corner);
    w.check->CHECKCAFESTATUS();
    EXPECT_TRUE(w.check->gameConsoleOpen);
    EXPECT_EQ(w.check->totalReadyCount, 3);
    corner.reserved = true;
    w.check->CHECKCAFESTATUS();
    EXPECT_FALSE(w.check->gameConsoleOpen);
}

} // namespace
} // namespace bl::test
