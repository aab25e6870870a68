// The customer dispatch: its windows, its lock and the batch sizes by ready seats and price level.
#include <gtest/gtest.h>

#include "tests/customers/CustomerWorld.h"

namespace bl::test {
namespace {

// A cafe with `seats` ready tables in a row and `people` idle customers on the street.
void furnish(CustomerWorld& w, int seats, int people) {
    // Ten tables to a row, 2 apart from x = -9 to 9, with rows 3 apart: table 12 stands at x = -5,
    // z = 3.
    for (int i = 0; i < seats; ++i) w.table({static_cast<float>(i % 10) * 2.0f - 9, 0, static_cast<float>(i / 10) * 3.0f});
    for (int i = 0; i < people; ++i) w.customer({20.0f + static_cast<float>(i % 8), 0, 20.0f + static_cast<float>(i / 8)});
    w.frames(1);
    // Collects the idle customers a dispatch can choose from, after the frame in which they and
    // the tables start up.
    w.civilManager->CheckCustomers();
}

TEST(CivilDispatch, TheWindowBoundsAreExclusive) {
    struct Case {
        float time;
        bool dispatches;
    };
    // The bounds 9.3 and 9.4 themselves send no one, while 9.35 between them does.
    for (const Case c : {Case{9.29f, false}, Case{9.3f, false}, Case{9.35f, true}, Case{9.4f, false},
                         Case{9.45f, false}, Case{10.05f, true}, Case{14.35f, true}, Case{20.35f, true},
                         Case{20.4f, false}, Case{21.0f, false}}) {
        // A new world for each case, since the lock left by one dispatch would hold back the next.
        CustomerWorld w;
        furnish(w, 1, 2);
        w.clock->game_Time = c.time;
        w.frames(1);
        EXPECT_EQ(w.civilManager->sentCount, c.dispatches ? 1 : 0) << c.time;
        EXPECT_EQ(w.civilManager->locked(), c.dispatches) << c.time;
    }
}

TEST(CivilDispatch, OnlyTheLastWindowShowsTheNoMoreCustomersNotice) {
    CustomerWorld w;
    furnish(w, 1, 1);
    w.clock->game_Time = 20.05f;
    w.frames(1);
    EXPECT_FALSE(w.noComeInfo->activeSelf());
    w.clock->game_Time = 20.35f;
    w.frames(1);
    EXPECT_TRUE(w.noComeInfo->activeSelf());
}

TEST(CivilDispatch, BatchSizesFollowTheReadySeatsAndThePriceLevel) {
    struct Case {
        int ready, level, routines;
    };
    // The ready seats choose a batch and the price level scales it: 30 seats give 14 at level 3,
    // 21 at level 1 and 9 at level 5. Three seats give no batch, and 99 give no more than 30 do.
    for (const Case c : {Case{3, 3, 0}, Case{4, 3, 3}, Case{5, 1, 4}, Case{6, 3, 5}, Case{9, 3, 6}, Case{10, 3, 7},
                         Case{15, 3, 8}, Case{20, 3, 10}, Case{25, 3, 12}, Case{30, 3, 14}, Case{30, 1, 21},
                         Case{30, 2, 17}, Case{30, 4, 11}, Case{30, 5, 9}, Case{4, 5, 2}, Case{99, 3, 14}}) {
        EXPECT_EQ(CivilManager::byPriceLevel(CivilManager::batchFor(c.ready), c.level), c.routines)
            << c.ready << " seats at level " << c.level;
    }
}

// Everyone of a dispatch is sent in the frame of the dispatch, the first customer and the batch.
TEST(CivilDispatch, ADispatchSendsTheFirstCustomerAndTheWholeBatchInOneFrame) {
    struct Case {
        int seats, level, sent;
    };
    // One first customer plus the batch: 4 seats at level 3 send 1 + 3, and 30 seats at level 1
    // send 1 + 21.
    for (const Case c : {Case{3, 3, 1}, Case{4, 3, 4}, Case{30, 1, 22}, Case{30, 5, 10}}) {
        CustomerWorld w;
        // Forty people are more than the largest dispatch of 22, so the supply does not limit the
        // count.
        furnish(w, c.seats, 40);
        w.prices->cafePriceCounter = c.level;
        w.clock->game_Time = 9.35f;
        w.frames(1);
        EXPECT_EQ(w.civilManager->sentCount, c.sent) << c.seats << " seats at level " << c.level;
        int busy = 0;
        for (auto& f : w.figures) busy += f.civil->civilEnum == CivilEnum::Customer;
        EXPECT_GE(busy, 1);
        // Fewer may be busy than were sent, because sentCount also includes those who drew a taken
        // table.
        EXPECT_LE(busy, c.sent);
        EXPECT_EQ(w.customers->customerCount, busy);
    }
}

// Four ready tables, four customers sent: those that drew a free table walk to it, one that drew a
// taken table stays idle pointing at it.
TEST(CivilDispatch, ACustomerWhoDrawsATakenTableStaysIdle) {
    CustomerWorld w;
    furnish(w, 4, 4);
    w.clock->game_Time = 9.35f;
    w.frames(1);
    int going = 0, idleWithTable = 0;
    for (auto& f : w.figures) {
        if (f.civil->civilEnum == CivilEnum::Customer) {
            ++going;
            EXPECT_TRUE(f.civil->myTable->reserved);
        } else if (f.civil->myTable) {
            ++idleWithTable;
            EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
            EXPECT_TRUE(f.civil->myTable->reserved) << "it drew a table someone else took";
        }
    }
    int reserved = 0;
    for (auto& t : w.tables->readyTables) reserved += t->reserved;
    // Each walking customer holds one table of their own, and a failed draw reserves nothing.
    EXPECT_EQ(reserved, going);
    EXPECT_EQ(w.civilManager->sentCount, 4);
    EXPECT_GE(going + idleWithTable, 1);
}

TEST(CivilDispatch, TheLockOpensTwentySecondsLaterAndAgainWhenTheBatchEnds) {
    CustomerWorld w;
    furnish(w, 4, 30);
    w.clock->game_Time = 9.35f; // the clock stands still inside the window
    w.frames(1);
    ASSERT_EQ(w.civilManager->sentCount, 4);
    // Times since the first dispatch: 19.5 s here, then 20.5, 29.5 and 30.5. The lock opens at
    // about 20 and 30 s, and with the clock still in the window four more go each time.
    w.seconds(19.5);
    EXPECT_EQ(w.civilManager->sentCount, 4) << "still locked";
    w.seconds(1);
    EXPECT_EQ(w.civilManager->sentCount, 8) << "the first customer's routine opened the lock";
    w.seconds(9);
    EXPECT_EQ(w.civilManager->sentCount, 8);
    w.seconds(1);
    EXPECT_EQ(w.civilManager->sentCount, 12) << "the first batch's routines opened it again";
}

TEST(CivilDispatch, ThePausedGameHoldsTheLock) {
    CustomerWorld w;
    furnish(w, 1, 3);
    w.clock->game_Time = 9.35f;
    w.frames(1);
    // Frames still run at time scale 0, but the lock's wait counts scaled time, so 30 s of them
    // bring it no closer to opening.
    w.engine().time().timeScale = 0;
    w.seconds(30);
    EXPECT_TRUE(w.civilManager->locked());
    w.engine().time().timeScale = 1;
    w.seconds(21);
    // One seat means one customer per dispatch: one before the pause, one after the lock opened.
    EXPECT_EQ(w.civilManager->sentCount, 2);
}

TEST(CivilDispatch, ACustomerWhoOwesIsNeverSent) {
    CustomerWorld w;
    furnish(w, 1, 2);
    w.figures[0].civil->payeable = true;
    // furnish already collected this customer, so the list has to be built again for the debt to
    // count.
    w.civilManager->CheckCustomers();
    ASSERT_EQ(w.civilManager->readyToCustomerCivil.size(), 1u);
    EXPECT_EQ(w.civilManager->readyToCustomerCivil[0].get(), w.figures[1].civil);
    w.clock->game_Time = 9.35f;
    w.frames(1);
    EXPECT_EQ(w.figures[0].civil->civilEnum, CivilEnum::Idle);
    EXPECT_EQ(w.figures[1].civil->civilEnum, CivilEnum::Customer);
}

TEST(CivilDispatch, NoIdleCustomerStillLocksTheDispatch) {
    CustomerWorld w;
    furnish(w, 4, 0);
    w.clock->game_Time = 9.35f;
    w.frames(1);
    EXPECT_EQ(w.civilManager->sentCount, 0);
    // The lock closes even when nobody could be sent, so an empty street is not tried again every
    // frame.
    EXPECT_TRUE(w.civilManager->locked());
}

// The new day sends every customer to a wander point, idle, with new happiness.
TEST(CivilDispatch, TheNewDaySendsEveryoneToAWanderPoint) {
    CustomerWorld w;
    furnish(w, 2, 3);
    // 500 lies outside the new range of -20 to 19, so a value left unchanged would fail.
    for (auto& f : w.figures) f.civil->happynies = 500;
    w.civilManager->GoRandPosAllCivil();
    w.frames(1);
    for (auto& f : w.figures) {
        EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
        EXPECT_GE(f.civil->happynies, -20);
        EXPECT_LE(f.civil->happynies, 19);
        float nearest = 1e9f;
        // Any of the customer's wander points will do. With none at all, `nearest` stays at 1e9
        // and the check fails.
        for (Vec3 p : f.civil->civilPos) nearest = std::min(nearest, Vec3::distance(p, f.civil->transform().position()));
        EXPECT_LT(nearest, 0.5f);
    }
}

} // namespace
} // namespace bl::test
