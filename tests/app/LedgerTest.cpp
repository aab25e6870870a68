// The ledger on the game scene: a scripted stretch of a day in which customers come, play, pay at
// the counter and the player buys a desk. Whatever happened, the money at the start plus the
// ledger's sum is the money at the end, and the ledger names the reasons that happened.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/GameStyle.h"
#include "core/Ledger.h"
#include "core/PrefKeys.h"
#include "platform/store/PrefStore.h"
#include "tests/app/ScenarioFixture.h"

namespace bl::test {
namespace {

// Two ready tables; the cafe opens before the first dispatch of the day.
const char* const kCafe = R"(newgame startup
set pref.int:buybodyguard 50
call ItemMove.SpawnSavedItem table1 2 0 1 0 0 0 -1
call ItemMove.SpawnSavedItem table1 -1 0 1 0 0 0 -1
frames 2
call ItemMove.SpawnSavedItem case1 1.55 0.76 1 0 0 0 -1
call ItemMove.SpawnSavedItem screen1 2.05 0.76 0.82 0 0 0 -1
call ItemMove.SpawnSavedItem keyboard1 2.05 0.76 1.12 0 0 0 -1
call ItemMove.SpawnSavedItem mouse1 2.45 0.76 1.12 0 0 0 -1
call ItemMove.SpawnSavedItem chair1 2 0.01 1.65 0 180 0 -1
call ItemMove.SpawnSavedItem case1 -1.45 0.76 1 0 0 0 -1
call ItemMove.SpawnSavedItem screen1 -0.95 0.76 0.82 0 0 0 -1
call ItemMove.SpawnSavedItem keyboard1 -0.95 0.76 1.12 0 0 0 -1
call ItemMove.SpawnSavedItem mouse1 -0.55 0.76 1.12 0 0 0 -1
call ItemMove.SpawnSavedItem chair1 -1 0.01 1.65 0 180 0 -1
until TableNameSetter.readyTables.count == 2 within 1
call DoorSign.OpenCafe
)";

// The day goes on: customers are sent, sit and play; their sessions run out and they walk out
// through the counter; the player buys a desk in the shop meanwhile.
const char* const kDay = R"(set TimerManager.game_Time 9.35
frames 1
until count(Civil[civilEnum=1]) >= 1 within 2
until (Civil[civilEnum=1]).Civil.myAgent.enabled == false within 60
wait 3
set (Civil[civilEnum=1]).Civil.sitTimer 0.05
call ComputerController.ZamazonButton
call ComputerController.ButtonTable
call (#Desktop/zamazorPanel/Pages/tablePanel/table1).BuyButton.Buy
until count(Civil[payeable=true]) >= 1 within 2
until count(Civil[payeable=true]) == 0 within 30
until count(tag:box) == 1 within 12
wait 10
)";

TEST(Ledger, StartMoneyPlusTheLedgerIsTheEndMoneyAfterAStretchOfADay) {
    auto engine = gameEngine(5);
    auto r = runScenario(*engine, kCafe);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const Ledger& ledger = engine->service<Ledger>();
    // A new game starts with the style's money and an empty ledger; placing the set costs nothing.
    const double start = GameStyle::startupMoney;
    EXPECT_EQ(engine->prefs().getFloat(PrefKeys::money), GameStyle::startupMoney);
    EXPECT_TRUE(ledger.entries().empty());

    r = runScenario(*engine, kDay);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const double end = engine->prefs().getFloat(PrefKeys::money);
    EXPECT_NEAR(start + ledger.total(), end, 0.01);

    std::set<MoneyReason> reasons;
    for (const Ledger::Entry& e : ledger.entries()) {
        reasons.insert(e.reason);
        EXPECT_NE(e.amount, 0) << nameOf(e.reason);
        EXPECT_EQ(e.reason == MoneyReason::Purchase, e.amount < 0) << nameOf(e.reason) << " " << e.amount;
    }
    EXPECT_TRUE(reasons.contains(MoneyReason::SessionIncome));
    EXPECT_TRUE(reasons.contains(MoneyReason::Purchase));
    EXPECT_FALSE(reasons.contains(MoneyReason::Other)) << "every change names why it happened";
    // The day's totals are the whole ledger: it all happened on the first day.
    double day = 0;
    for (const auto& [reason, sum] : ledger.dayTotals(engine->prefs().getInt(PrefKeys::gametimeday))) day += sum;
    EXPECT_NEAR(day, ledger.total(), 1e-9);
}

} // namespace
} // namespace bl::test
