// A customer at a table, a console corner and an arcade machine: walking there, sitting, earning,
// and the ways of leaving.
#include <gtest/gtest.h>

#include <cmath>

#include "customers/ManWomanSFX.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "tests/customers/CustomerWorld.h"

namespace bl::test {
namespace {

using Figure = CustomerWorld::Figure;

// Both conditions are needed. An idle customer pausing at a wander point also has its speed at
// stopSpeed, but only sitting down at a table or console switches the agent off as well.
bool seated(const Figure& f) { return f.civil->speed == f.civil->stopSpeed && !f.agent->enabled(); }

// A customer from the street sent to the one ready table, walked there and seated.
struct SeatedAtTable {
    // The world is declared first, so it is built before the table and figure that come from it
    // and destroyed after them.
    CustomerWorld w;
    TableController* table;
    Figure f;
    explicit SeatedAtTable(float stars = 3) {
        table = &w.table({0, 0, 0}, stars);
        f = w.customer({4, 0, -4});
        w.frames(1);
        f.civil->SetNewCustomer();
        // EXPECT is used here because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_EQ(f.civil->civilEnum, CivilEnum::Customer);
        EXPECT_TRUE(w.until([&] { return seated(f); }, 20)) << "reaches the chair";
    }
};

// Follows one visit from being sent to earning. The seat is reserved and the customer counted at
// once, before the walk, while the table's myCivil and the earnings are checked only after it
// sits.
TEST(CivilSeat, ASentCustomerWalksToTheTableAndSitsDown) {
    CustomerWorld w;
    TableController& table = w.table({0, 0, 0});
    Figure f = w.customer({5, 0, -5});
    w.frames(1);
    f.civil->SetNewCustomer();
    ASSERT_EQ(f.civil->civilEnum, CivilEnum::Customer);
    EXPECT_TRUE(table.reserved);
    EXPECT_EQ(w.customers->customerCount, 1);
    // It walks: no frame moves it further than its speed allows.
    Vec3 last = f.civil->transform().position();
    float longest = 0;
    const bool sat = w.until([&] {
        const Vec3 now = f.civil->transform().position();
        // Steps are measured only while the agent is on. Sitting down moves the customer onto the
        // chair in one jump, which would otherwise count as its longest step.
        if (f.agent->enabled()) longest = std::max(longest, Vec3::distance(now, last));
        last = now;
        return seated(f);
    }, 20);
    ASSERT_TRUE(sat);
    // One frame is a sixtieth of a second, so a fair step is walkSpeed / 60. The factor 1.5 allows
    // for uneven steps but still catches a jump.
    EXPECT_LT(longest, f.civil->walkSpeed * 1.5f / 60) << "a path, not a teleport";
    EXPECT_TRUE(f.anim->getTrigger("sit"));
    EXPECT_EQ(table.myCivil.get(), f.civil);
    const Vec3 sit = table.chair->gameObject().findChild("SitTransform")->transform().position();
    EXPECT_LT(Vec3::distance(f.civil->transform().position(), sit), 0.01f) << "put on the chair";
    EXPECT_GT(f.civil->sitTimer, 0);
    w.seconds(2);
    EXPECT_GT(f.civil->payedPrice, 0);
    // The customer and the table's row in the computer add up the same earnings, so the two totals
    // must stay equal.
    EXPECT_FLOAT_EQ(table.myComputer->totalEarnedPrices, f.civil->payedPrice) << "its row shows the earnings";
    EXPECT_TRUE(table.myComputer->full->activeSelf()) << "its row shows it busy";
}

TEST(CivilSeat, AFarCustomerIsBroughtCloseToTheCafeFirst) {
    CustomerWorld w;
    w.table({0, 0, 0});
    Figure far = w.customer({30, 0, 30});
    w.frames(1);
    far.civil->SetNewCustomer();
    ASSERT_EQ(far.civil->civilEnum, CivilEnum::Customer);
    w.frames(1);
    const Vec3 at = far.civil->transform().position();
    // The customer may be put at either of two points in front of the cafe, so the distance to the
    // nearer one is checked. It started at (30, 0, 30), far too distant to walk there in one
    // frame.
    const float toSpawn = std::min(Vec3::distance(at, {-2, 0, -10}), Vec3::distance(at, {2, 0, -10}));
    EXPECT_LT(toSpawn, 0.5f);
}

// With one of two tables reserved, a customer who draws it stays idle although the other is free.
TEST(CivilSeat, AReservedTableLeavesTheCustomerIdle) {
    int idle = 0, seatedElsewhere = 0;
    // Which table is drawn depends on the seed. Twelve seeds are tried so that both outcomes turn
    // up, and the counts after the loop make sure that neither branch went untested.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        CustomerWorld w(seed);
        TableController& taken = w.table({0, 0, 0});
        TableController& free = w.table({3, 0, 0});
        taken.reserved = true;
        Figure f = w.customer({4, 0, -4});
        w.frames(1);
        f.civil->SetNewCustomer();
        w.frames(10);
        if (f.civil->civilEnum == CivilEnum::Idle) {
            ++idle;
            // The customer keeps a reference to the table it drew even though it did not get it. A
            // set myTable therefore does not mean that the customer has a seat; civilEnum tells
            // that.
            EXPECT_EQ(f.civil->myTable.get(), &taken) << seed;
            EXPECT_FALSE(free.reserved) << seed;
            EXPECT_EQ(w.customers->customerCount, 0) << seed;
        } else {
            ++seatedElsewhere;
            EXPECT_EQ(f.civil->civilEnum, CivilEnum::Customer) << seed;
            EXPECT_EQ(f.civil->myTable.get(), &free) << seed;
        }
    }
    EXPECT_GT(idle, 0);
    EXPECT_GT(seatedElsewhere, 0);
}

TEST(CivilSeat, TheHourlyPriceLevelMultipliesTheEarnings) {
    SeatedAtTable s;
    struct Case {
        int level;
        float factor;
    };
    // Measures what one second of sitting earns at a given price level. The same seated customer
    // is used for all levels, so stars and rating stay equal and only the level changes the
    // result.
    auto earnedOver = [&](int level) {
        s.w.prices->cafePriceCounter = level;
        const float before = s.f.civil->payedPrice;
        s.w.frames(60);
        return s.f.civil->payedPrice - before;
    };
    // Level 3 is the yardstick with factor 1, and it must earn something before the other results
    // are divided by it. Level 2, for example, must earn one and a half times as much in the same
    // second, while levels 0 and 6, outside 1 to 5, earn nothing.
    const float normal = earnedOver(3);
    ASSERT_GT(normal, 0);
    for (const Case c : {Case{1, 2}, Case{2, 1.5f}, Case{4, 7.5f}, Case{5, 5}, Case{0, 0}, Case{6, 0}})
        EXPECT_NEAR(earnedOver(c.level) / normal, c.factor, 1e-3) << "level " << c.level;
}

TEST(CivilSeat, TheEarningRateFollowsTheStarsAndTheRating) {
    struct Case {
        float stars, rating;
        bool laptop;
        float rate;
    };
    // The expected rates are written as sums to show their parts. Three stars without rating give
    // 3 * 0.6 + 1 = 2.8, and 4.5 stars with rating 2 give 2.7 + 0.8 + 2 = 5.5. The rating adds 0.4
    // per point. The last case comes to -0.2, so a rate may be negative.
    for (const Case c : {Case{3, 0, false, 3 * 0.6f + 1}, Case{4.5f, 2, false, 4.5f * 0.6f + 0.8f + 2},
                         Case{1, 5, true, 0.3f + 2 - 0.2f}, Case{0.5f, 0, false, 0.3f - 0.5f}}) {
        CustomerWorld w;
        TableController& t = w.table({0, 0, 0}, c.stars);
        t.laptopSetup = c.laptop;
        // A laptop table needs a notebook object, and the table's existing screen object serves as
        // one.
        if (c.laptop) t.notebook = t.screen;
        w.computer->generalStorePoint = c.rating;
        Figure f = w.customer({3, 0, -3});
        w.frames(1);
        f.civil->SetNewCustomer();
        ASSERT_TRUE(w.until([&] { return seated(f); }, 20));
        EXPECT_NEAR(f.civil->bonusMoney, c.rate, 1e-4) << c.stars << " stars";
    }
}

TEST(CivilSeat, TheSessionEndsAndTheCustomerLeavesOwingWhatItEarned) {
    SeatedAtTable s;
    // The session is cut to half a second, so the test reaches its normal end without waiting for
    // the full time.
    s.f.civil->sitTimer = 0.5f;
    ASSERT_TRUE(s.w.until([&] { return s.f.civil->civilEnum == CivilEnum::Idle; }, 2));
    EXPECT_TRUE(s.f.civil->payeable);
    EXPECT_GT(s.f.civil->payedPrice, 0);
    EXPECT_TRUE(s.f.agent->enabled());
    EXPECT_FALSE(s.table->reserved);
    EXPECT_EQ(s.table->myCivil.get(), nullptr);
    EXPECT_TRUE(s.table->myComputer->empty->activeSelf());
    EXPECT_TRUE(s.f.anim->getTrigger("reset"));
    EXPECT_EQ(s.w.customers->customerCount, 0);
}

// The seat breaks or the cafe closes, while the customer walks there or sits.
TEST(CivilSeat, LeavingABrokenOrClosedSeatOwesOnlyWhenSeated) {
    struct Case {
        const char* what;
        bool whileSeated, closeCafe;
        float happinessChange;
        bool owes;
    };
    // The two causes differ in mood and the two moments differ in debt: a broken seat costs 25
    // whenever it happens, a closed cafe costs nothing, and only a customer who was already seated
    // owes money.
    for (const Case c : {Case{"monitor taken while walking", false, false, -25, false},
                         Case{"monitor taken while seated", true, false, -25, true},
                         Case{"cafe closed while walking", false, true, 0, false},
                         Case{"cafe closed while seated", true, true, 0, true}}) {
        CustomerWorld w;
        TableController& t = w.table({0, 0, 0}, 1); // below 1.3 stars: sitting down changes no mood
        Figure f = w.customer({6, 0, -6});
        w.frames(1);
        f.civil->SetNewCustomer();
        // Five frames are enough to set out but not to cover the distance from (6, 0, -6), so the
        // unseated cases are still walking when the seat is lost.
        w.frames(5);
        if (c.whileSeated) {
            ASSERT_TRUE(w.until([&] { return seated(f); }, 20)) << c.what;
            w.seconds(1);
        }
        ASSERT_EQ(f.civil->civilEnum, CivilEnum::Customer) << c.what;
        // The mood is read just before the seat is lost, so that only the effect of leaving is
        // measured.
        const float happiness = f.civil->happynies;
        if (c.closeCafe) w.sign->cafeIsOpen = false;
        else t.readyForUse = false;
        w.frames(1);
        EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle) << c.what;
        EXPECT_FLOAT_EQ(f.civil->happynies - happiness, c.happinessChange) << c.what;
        EXPECT_EQ(f.civil->payeable, c.owes) << c.what;
        if (c.owes) {
            EXPECT_GT(f.civil->payedPrice, 0) << c.what;
        }
        EXPECT_FALSE(t.reserved) << c.what;
        EXPECT_TRUE(f.agent->enabled()) << c.what;
    }
}

TEST(CivilSeat, ClosingTheCafeSendsEveryoneOut) {
    CustomerWorld w;
    for (int i = 0; i < 4; ++i) w.table({static_cast<float>(i) * 2.5f - 4, 0, 0});
    std::vector<Figure> people;
    for (int i = 0; i < 4; ++i) people.push_back(w.customer({static_cast<float>(i) * 2.5f - 4, 0, -3}));
    w.frames(1);
    // Each customer draws a table on its own and stays idle if the drawn one is already reserved.
    // The test therefore counts who sits instead of expecting all four.
    for (auto& f : people) f.civil->SetNewCustomer();
    w.seconds(6);
    int sitting = 0, walking = 0;
    for (auto& f : people) {
        if (f.civil->civilEnum != CivilEnum::Customer) continue;
        (seated(f) ? sitting : walking) += 1;
    }
    ASSERT_GE(sitting, 1);
    w.sign->cafeIsOpen = false;
    w.frames(1);
    for (auto& f : people) EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
    int owing = 0;
    for (auto& f : people) owing += f.civil->payeable;
    // Customers who were still walking or never got a table owe nothing, so the number of debts
    // equals the number who sat.
    EXPECT_EQ(owing, sitting);
    EXPECT_EQ(w.customers->customerCount, 0);
}

// The room's temperature as the customer sits down shortens its session hour and sours its mood.
TEST(CivilSeat, TheRoomTemperatureShortensTheSession) {
    struct Case {
        float temperature;
        const char* fan;
        float hourFactor, happinessChange;
    };
    // From 22 to 28 degrees nothing changes. At 30 without a fan the hour falls to 0.5 * 180 = 90
    // seconds; Fan CR22 raises it to 126 and Fan X to 153. At 35 even Fan X leaves the hour at 54
    // seconds and only softens the mood loss from 40 to 30.
    for (const Case c : {Case{25, nullptr, 1, 0}, Case{20, nullptr, 0.5f, -20}, Case{10, nullptr, 0.3f, -40},
                         Case{30, nullptr, 0.5f, -20}, Case{30, "Fan CR22", 0.7f, -10}, Case{30, "Fan X", 0.85f, 0},
                         Case{35, nullptr, 0.3f, -40}, Case{35, "Fan X", 0.3f, -30}, Case{22, nullptr, 1, 0},
                         Case{28, nullptr, 1, 0}}) {
        CustomerWorld w;
        w.cooling->baseRoom1Temp = c.temperature;
        // All three rooms get the same temperature, so the result does not depend on which room
        // the table counts as part of.
        for (float* t : {&w.cooling->baseRoom2Temp, &w.cooling->baseRoom3Temp}) *t = c.temperature;
        TableController& t = w.table({0, 0, 0}, 1);
        if (c.fan) {
            t.fan = t.screen;
            t.fanName = c.fan;
        }
        Figure f = w.customer({3, 0, -3});
        w.frames(1);
        f.civil->SetNewCustomer();
        // The starting mood is read once the customer is walking, so that only changes made on the
        // way and on sitting down are counted. The one-star table adds none of its own.
        ASSERT_TRUE(w.until([&] { return f.civil->speed == f.civil->walkSpeed; }, 1));
        const float happiness = f.civil->happynies;
        ASSERT_TRUE(w.until([&] { return seated(f); }, 20));
        EXPECT_FLOAT_EQ(f.civil->oneHourSitTimer, c.hourFactor * 180) << c.temperature << " " << (c.fan ? c.fan : "");
        EXPECT_FLOAT_EQ(f.civil->happynies - happiness, c.happinessChange) << c.temperature;
    }
}

TEST(CivilSeat, AnActiveHeadsetCheersTheCustomerUpByItsStars) {
    struct Case {
        float stars, bonus;
    };
    // The bonus does not rise steadily with the stars: 3.5 gives 20, 5 gives 25, but 4 gives
    // nothing.
    for (const Case c : {Case{5, 25}, Case{3.5f, 20}, Case{3, 15}, Case{2, 10}, Case{1, 5}, Case{4, 0}}) {
        CustomerWorld w;
        TableController& t = w.table({0, 0, 0}, 1);
        GameObject& headset = w.scene().createObject("Headset");
        t.headset = &headset.addComponent<ItemName>();
        t.headset->starPoint = c.stars;
        w.scene().activate(headset);
        Figure f = w.customer({3, 0, -3});
        w.frames(1);
        f.civil->SetNewCustomer();
        w.frames(1);
        const float happiness = f.civil->happynies;
        ASSERT_TRUE(w.until([&] { return seated(f); }, 20));
        EXPECT_FLOAT_EQ(f.civil->happynies - happiness, c.bonus) << c.stars;
    }
}

TEST(CivilSeat, AConsoleCustomerHoldsTheConsolesGamepad) {
    struct Case {
        const char* controller;
        bool black;
    };
    // The console's controller name decides which of the customer's two gamepads is shown. Exactly
    // one is visible during the session, and both must be hidden after it.
    for (const Case c : {Case{"Joystick Black", true}, Case{"Joystick White", false}}) {
        CustomerWorld w;
        ConsoleController& console = w.console({0, 0, 0}, 3, c.controller);
        Figure f = w.customer({3, 0, -3});
        w.frames(1);
        f.civil->SetNewCustomer();
        ASSERT_EQ(f.civil->civilEnum, CivilEnum::CustomerConsole);
        ASSERT_TRUE(w.until([&] { return seated(f); }, 20));
        EXPECT_TRUE(f.anim->getTrigger("console"));
        EXPECT_EQ(f.civil->joystickBlack->activeSelf(), c.black);
        EXPECT_EQ(f.civil->joystickWhite->activeSelf(), !c.black);
        EXPECT_EQ(console.myCivil.get(), f.civil);
        // A console pays by the same rule as a table: three stars without rating give 3 * 0.6 + 1
        // = 2.8.
        EXPECT_FLOAT_EQ(f.civil->bonusMoney, 3 * 0.6f + 1);
        f.civil->sitTimer = 0.1f;
        ASSERT_TRUE(w.until([&] { return f.civil->civilEnum == CivilEnum::Idle; }, 1));
        EXPECT_FALSE(f.civil->joystickBlack->activeSelf());
        EXPECT_FALSE(f.civil->joystickWhite->activeSelf());
        EXPECT_TRUE(f.civil->payeable);
        EXPECT_FALSE(console.reserved);
    }
}

TEST(CivilSeat, AnArcadeVisitPaysOnArrivalAndEndsTwentySecondsLater) {
    CustomerWorld w;
    w.prices->tokenPrices = 3;
    ArcadeMachine& machine = w.arcade({0, 0, 0}, 4);
    Figure f = w.customer({3, 0, -3});
    w.frames(1);
    const float before = w.money();
    f.civil->SetNewCustomer();
    ASSERT_EQ(f.civil->civilEnum, CivilEnum::CustomerArcade);
    EXPECT_FALSE(machine.useable);
    // Only the speed is checked here, not the agent as in seated(). The customer came straight
    // from being sent, so the stop means that it has reached the machine.
    ASSERT_TRUE(w.until([&] { return f.civil->speed == f.civil->stopSpeed; }, 20));
    const float paid = w.money() - before;
    // The price is the token plus a random 0.5 to 2 for each star. With a token of 3 and four
    // stars it lies between 5 and 11, with a small margin for float rounding.
    EXPECT_GE(paid, 3 + 0.5f * 4 - 1e-3f);
    EXPECT_LE(paid, 3 + 2.0f * 4 + 1e-3f);
    EXPECT_FLOAT_EQ(paid, f.civil->arcadeVisitPrice());
    EXPECT_EQ(w.moneyTaker->moneyTxt->text, "+" + [&] {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(paid));
        return std::string(buf);
    }() + "$");
    EXPECT_TRUE(f.anim->getTrigger("arcademachine"));
    // The visit is still running 19.5 seconds after arrival and over at 20.5, which brackets the
    // twenty-second length.
    w.seconds(19.5);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::CustomerArcade);
    w.seconds(1);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
    EXPECT_TRUE(machine.useable);
    EXPECT_FALSE(f.civil->payeable) << "an arcade visit owes nothing";
    EXPECT_FLOAT_EQ(w.money() - before, paid) << "paid once";
}

TEST(CivilSeat, AnExpensiveTokenKeepsEveryCustomerAwayFromTheMachines) {
    CustomerWorld w;
    // The limit lies between the two prices tried here: at 202 nobody takes the machine, and at
    // 201 the first customer does.
    w.prices->tokenPrices = 202;
    ArcadeMachine& machine = w.arcade({0, 0, 0});
    std::vector<Figure> people;
    for (int i = 0; i < 5; ++i) people.push_back(w.customer({3.0f + static_cast<float>(i), 0, -3}));
    w.frames(1);
    const float before = w.money();
    for (auto& f : people) f.civil->SetNewCustomer();
    w.frames(30);
    for (auto& f : people) EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
    EXPECT_TRUE(machine.useable);
    EXPECT_FLOAT_EQ(w.money(), before);
    w.prices->tokenPrices = 201;
    people[0].civil->SetNewCustomer();
    EXPECT_EQ(people[0].civil->civilEnum, CivilEnum::CustomerArcade);
}

TEST(CivilSeat, AnArcadeTakenWhileTheCafeIsClosedIsGivenBackNextFrame) {
    CustomerWorld w;
    ArcadeMachine& machine = w.arcade({0, 0, 0});
    w.sign->cafeIsOpen = false;
    Figure f = w.customer({3, 0, -3});
    w.frames(1);
    // Being sent does not look at the sign: the machine is taken although the cafe is closed. The
    // customer's next frame notices the closed cafe and releases it.
    f.civil->SetNewCustomer();
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::CustomerArcade);
    EXPECT_FALSE(machine.useable);
    w.frames(1);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
    EXPECT_TRUE(machine.useable);
}

TEST(CivilSeat, AFoodOutsideTheSixRaisesTheMoodButAddsNothing) {
    SeatedAtTable s;
    struct Case {
        const char* item;
        bool paid;
    };
    // Only a recognised name adds its price to the debt: cola adds 4, coke adds nothing. The mood
    // gain of 0 to 9 does not depend on that.
    for (const Case c : {Case{"cola", true}, Case{"coke", false}, Case{"hamburger", true}, Case{"pizza", false}}) {
        const float owed = s.f.civil->payedPrice, mood = s.f.civil->happynies;
        s.f.civil->OrderDelivered(c.item, 4);
        EXPECT_FLOAT_EQ(s.f.civil->payedPrice - owed, c.paid ? 4 : 0) << c.item;
        EXPECT_GE(s.f.civil->happynies - mood, 0) << c.item;
        EXPECT_LE(s.f.civil->happynies - mood, 9) << c.item;
    }
}

} // namespace
} // namespace bl::test

namespace bl::test {
namespace {

TEST(CivilWander, AnIdleCustomerWalksBetweenWanderPointsPausingAtEach) {
    CustomerWorld w;
    // With only two wander points, the next target after the first must be the second, which makes
    // the change of index predictable.
    Figure f = w.customer({0, 0, 0}, {{0, 0, 0}, {6, 0, 0}});
    // Standing on its point it stops, and two seconds later heads for the other one.
    while (f.civil->wanderIndex() != 0) f.civil->NewRandCount();
    w.frames(2);
    EXPECT_EQ(f.civil->speed, f.civil->stopSpeed);
    EXPECT_FALSE(f.anim->getBool("walk"));
    // About 1.5 seconds into the pause the target is unchanged, and a second later it has
    // switched, so the two checks bracket the two-second stop.
    w.seconds(1.5);
    EXPECT_EQ(f.civil->wanderIndex(), 0);
    w.seconds(1);
    EXPECT_EQ(f.civil->wanderIndex(), 1);
    ASSERT_TRUE(w.until([&] { return Vec3::distance(f.civil->transform().position(), {6, 0, 0}) < 2; }, 10));
    EXPECT_TRUE(w.until([&] { return f.civil->speed == f.civil->stopSpeed; }, 1));
}

// A seated customer speaks every 7 to 13 seconds, with its own voice.
TEST(CivilWander, ASeatedCustomerSpeaksEverySevenToThirteenSeconds) {
    CustomerWorld w;
    auto& voicesObject = w.scene().createObject("Voices");
    auto& sfx = voicesObject.addComponent<ManWomanSFX>();
    // Each voice list holds one clip with its own name, so the recorded name shows which list was
    // used.
    sfx.maleSfx = {AudioClip{"man", 0}};
    sfx.femaleSfx = {AudioClip{"woman", 0}};
    w.scene().activate(voicesObject);
    w.table({0, 0, 0});
    Figure f = w.customer({3, 0, -3});
    f.civil->isFemale = true;
    w.frames(1);
    f.civil->SetNewCustomer();
    ASSERT_TRUE(w.until([&] { return !f.agent->enabled(); }, 20));
    // The session is made far longer than the sixty seconds listened to, so the customer does not
    // leave partway. The recorder is then cleared to drop sounds from before it sat.
    f.civil->sitTimer = 1000;
    w.engine().audio().recorder()->clear();
    w.seconds(60);
    std::vector<double> times;
    for (const auto& e : w.engine().audio().recorder()->events()) {
        if (e.clip != "man" && e.clip != "woman") continue;
        EXPECT_EQ(e.clip, "woman");
        times.push_back(e.time);
    }
    // Gaps average ten seconds, so a minute holds about six lines. Having several of them gives
    // the loop below real gaps to check, with a tolerance of about three frames.
    ASSERT_GE(times.size(), 5u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 7 - 0.05);
        EXPECT_LE(times[i] - times[i - 1], 13 + 0.05);
    }
}

} // namespace
} // namespace bl::test

namespace bl::test {
namespace {

TEST(CivilBroken, AConsoleThatBreaksUnderItsCustomerSendsItAwayOwing) {
    CustomerWorld w;
    ConsoleController& console = w.console({0, 0, 0}, 1);
    Figure f = w.customer({3, 0, -3});
    w.frames(1);
    f.civil->SetNewCustomer();
    ASSERT_TRUE(w.until([&] { return !f.agent->enabled(); }, 20));
    w.seconds(1);
    // The mood is read after sitting down, so the drop of 25 comes from the breakdown alone.
    const float mood = f.civil->happynies;
    console.readyForUse = false;
    w.frames(1);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
    EXPECT_FLOAT_EQ(mood - f.civil->happynies, 25);
    EXPECT_TRUE(f.civil->payeable);
    EXPECT_GT(f.civil->payedPrice, 0);
    EXPECT_FALSE(f.civil->joystickBlack->activeSelf());
    EXPECT_FALSE(console.reserved);
}

TEST(CivilBroken, AnArcadeMachineThatBreaksIsGivenBackAtACostInMood) {
    CustomerWorld w;
    ArcadeMachine& machine = w.arcade({0, 0, 0});
    Figure f = w.customer({3, 0, -3});
    w.frames(1);
    f.civil->SetNewCustomer();
    ASSERT_TRUE(w.until([&] { return f.civil->speed == f.civil->stopSpeed; }, 20));
    const float mood = f.civil->happynies;
    // The machine breaks after the customer has arrived and its twenty-second finish routine is
    // already running, which the second half of the test relies on.
    machine.readyToUse = false;
    w.frames(1);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
    EXPECT_FLOAT_EQ(mood - f.civil->happynies, 25);
    EXPECT_TRUE(machine.useable);
    EXPECT_EQ(f.civil->arcade(), nullptr);
    EXPECT_FALSE(f.civil->payeable);
    // The first visit's finish routine was stopped: it does not cut a second visit short.
    machine.readyToUse = true;
    // These five seconds, the second walk and the 16 seconds after it add up to more than 21, so a
    // leftover routine from the first visit would have fired by then. The second visit itself is
    // only 16 seconds old and must still be running; five more seconds take it past twenty.
    w.seconds(5);
    f.civil->SetNewCustomer();
    ASSERT_EQ(f.civil->civilEnum, CivilEnum::CustomerArcade);
    ASSERT_TRUE(w.until([&] { return f.civil->speed == f.civil->stopSpeed; }, 20));
    w.seconds(16); // past twenty seconds after the first arrival
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::CustomerArcade);
    w.seconds(5);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
}

} // namespace
} // namespace bl::test
