// Bills in the bills window: the days left to pay, paying the ticked ones together, penalty bills and
// foreclosure, on the game's own bill entry and mail texts.
#include <gtest/gtest.h>

#include <set>

#include "core/Language.h"
#include "platform/ui/TextCatalog.h"

#include "tests/customers/BillRig.h"

namespace bl::test {
namespace {

// One bill ages through all the cases. The info text counts 4 minus the nights slept, so the third
// night still leaves one day.
TEST(Bill, ANewBillCountsDownItsDaysToPay) {
    BillRig rig;
    PayBill& e = rig.add(1500, "Electricity bill");
    EXPECT_EQ(e.txtprice->text, "1500$");
    EXPECT_EQ(e.txtbillName->text, "Electricity bill");
    struct Case {
        int nights;
        const char* day;
        const char* info;
    };
    int slept = 0;
    for (const Case c : {Case{0, "DAY: 0", "You must pay within 4 days!"}, Case{1, "DAY: 1", "You must pay within 3 days!"},
                         Case{2, "DAY: 2", "You must pay within 2 days!"}, Case{3, "DAY: 3", "You must pay within 1 days!"}}) {
        // The cases give total nights, so only the difference is slept: going from 2 to 3 passes
        // one night.
        rig.days(c.nights - slept);
        slept = c.nights;
        ASSERT_EQ(rig.entries().size(), 1u) << c.nights;
        EXPECT_EQ(rig.entry(0).billName, "Electricity bill") << "not a penalty yet after " << c.nights;
        EXPECT_EQ(rig.entry(0).txtWaitingTime->text, c.day);
        EXPECT_EQ(rig.entry(0).txtDayInfo->text, c.info);
    }
}

TEST(Bill, TheFourthNightTurnsABillIntoAPenaltyOfTwiceTheAmount) {
    struct Case {
        int amount;
        const char* name;
    };
    // Each case gets a new rig, so slot numbers and mails start from zero. The odd amount 751 must
    // give exactly 1502.
    for (const Case c : {Case{1500, "Electricity bill"}, Case{120, "Hotel Rent"}, Case{751, "Unfair attack"}}) {
        BillRig rig;
        rig.add(c.amount, c.name);
        ASSERT_EQ(rig.slotBool("billSaver0"), 0) << "nothing is written before the save";
        // Without this save the record would be 0 all along, and the later check for 0 would prove
        // nothing.
        rig.saves->SaveAllItem();
        ASSERT_EQ(rig.slotBool("billSaver0"), 20);
        rig.days(4);
        // Still one entry: the penalty replaces the overdue bill and does not stand beside it.
        ASSERT_EQ(rig.entries().size(), 1u) << c.name;
        PayBill& penalty = rig.entry(0);
        EXPECT_EQ(penalty.billName, std::string("#Penalty:") + c.name);
        EXPECT_EQ(penalty.billPrice, 2 * c.amount);
        EXPECT_TRUE(penalty.isPenalty());
        EXPECT_EQ(penalty.txtDayInfo->text, "You must pay within 4 days!") << "the penalty starts its own days";
        EXPECT_EQ(rig.slotBool("billSaver0"), 0) << "the overdue bill's record goes at once";
        EXPECT_FALSE(rig.saves->billsavers[0]->billsaved);
        ASSERT_TRUE(penalty.mysaver);
        EXPECT_EQ(penalty.mysaver->gameObject().name(), "billSaver1") << "the penalty takes the next slot";
        ASSERT_EQ(rig.mails.size(), 1u);
        EXPECT_EQ(rig.mails[0].sender, "@Bill_Center_Group");
        // The mail quotes the penalty's name and doubled amount, so a 120 bill ends in "240$".
        EXPECT_EQ(rig.mails[0].content,
                  std::string("Criminal proceedings have been initiated for your bill named \"") + c.name +
                      "\". If you do not pay the penalty bill. Foreclosures will be made after 3 days.\n --Mandatory "
                      "bill name: #Penalty:" + c.name + "\n --Mandatory payment amount: " +
                      std::to_string(2 * c.amount) + "$");
        EXPECT_FLOAT_EQ(rig.cash(), 10000) << "a penalty takes no money";
    }
}

TEST(Bill, AnUnpaidPenaltyForeclosesPlacedItemsFourNightsLater) {
    BillRig rig;
    // A Ref tests false once its object is destroyed, so the items can be checked after the
    // foreclosure, when raw pointers would dangle.
    std::vector<Ref<GameObject>> items;
    for (int i = 0; i < 20; ++i) items.emplace_back(&rig.place("item" + std::to_string(i)));
    Ref<GameObject> box = &rig.place("box", "box"); // not placed: a delivery box is never taken
    rig.add(1500, "Cafe Rent");
    // Four nights turn the 1500 bill into a 3000 penalty, which then waits four nights of its own:
    // eight in all.
    rig.days(4);
    ASSERT_EQ(rig.entry(0).billPrice, 3000);
    rig.days(3);
    ASSERT_EQ(rig.entries().size(), 1u) << "three nights: the penalty still waits";
    for (const Ref<GameObject>& o : items) ASSERT_TRUE(o);
    // Drops the mail about the penalty, so that index 0 below is the foreclosure's mail.
    rig.mails.clear();
    rig.days(1);

    EXPECT_TRUE(rig.entries().empty()) << "the foreclosed penalty leaves the window";
    EXPECT_EQ(rig.slotBool("billSaver1"), 0);
    int taken = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]) continue;
        ++taken;
        EXPECT_EQ(rig.slotBool("itemSaver" + std::to_string(i)), 0) << "a foreclosed item frees its slot at once";
    }
    // 3,000 is five picks from the list as it stood; an item picked twice goes once.
    EXPECT_GE(taken, 1);
    // The upper bound is the number of picks for 3000; fewer items go when a pick repeats.
    EXPECT_LE(taken, 5);
    EXPECT_TRUE(box);
    // If 3 items went, 17 remain listed. The box is still in the scene but is not counted.
    EXPECT_EQ(static_cast<int>(rig.foreclosures->allItems.size()), 20 - taken) << "the list is collected again";
    ASSERT_EQ(rig.mails.size(), 1u);
    EXPECT_EQ(rig.mails[0].sender, "@Ministry_of_Foreclosures");
    EXPECT_EQ(rig.mails[0].content,
              "You did not pay your penalty bill named \"#Penalty:Cafe Rent\". We confiscated some of your belongings "
              "in exchange for your debt. The number of lost items may vary depending on the size of the debt.The "
              "foreclosure process is extremely dangerous.\n     - Unpaid debt amount: 3000$  -- Payment was charged!");
    EXPECT_FLOAT_EQ(rig.cash(), 10000) << "a foreclosure takes no money";
}

TEST(Bill, FiveForeclosurePicksOverManySeedsTakeAtMostFiveAndOneItemOnItsOwn) {
    std::set<int> takenCounts;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        BillRig rig(8, seed);
        std::vector<Ref<GameObject>> items;
        // Six items against five picks make repeats likely, which is what lets the number taken
        // differ between seeds.
        for (int i = 0; i < 6; ++i) items.emplace_back(&rig.place("item" + std::to_string(i)));
        // Fills the list that the picks are drawn from, so it has to come before DeleteListItems.
        rig.foreclosures->CheckAllItems();
        rig.foreclosures->DeleteListItems(5);
        rig.frames(1);
        int taken = 0;
        // An empty Ref is a taken item and adds 1; a living one adds 0.
        for (const Ref<GameObject>& o : items) taken += o ? 0 : 1;
        ASSERT_GE(taken, 1);
        ASSERT_LE(taken, 5);
        takenCounts.insert(taken);
    }
    EXPECT_GT(takenCounts.size(), 1u) << "repeated picks make the number taken vary";

    // With a single item all five picks land on it, so the repeats must be harmless and its slot
    // ends up free.
    BillRig alone;
    Ref<GameObject> only = &alone.place("table1");
    alone.foreclosures->CheckAllItems();
    alone.foreclosures->DeleteListItems(5);
    alone.frames(1);
    EXPECT_FALSE(only);
    EXPECT_EQ(alone.slotBool("itemSaver0"), 0);

    BillRig none;
    none.foreclosures->CheckAllItems();
    none.foreclosures->DeleteListItems(3); // nothing to take, nothing breaks
    EXPECT_TRUE(none.foreclosures->allItems.empty());
}

TEST(Bill, TheNumberOfForeclosedPicksGrowsWithTheDebt) {
    BillRig rig;
    struct Case {
        int amount, low, high;
    };
    // The amounts sit on both sides of each step: 499 gives 1 pick and 500 gives 2, 2999 gives 4
    // and 3000 gives 5. Up to 4999 the count is fixed; from 5000 it is drawn between 6 and 8,
    // however large the debt.
    for (const Case c : {Case{0, 1, 1}, Case{499, 1, 1}, Case{500, 2, 2}, Case{999, 2, 2}, Case{1000, 3, 3},
                         Case{1999, 3, 3}, Case{2000, 4, 4}, Case{2999, 4, 4}, Case{3000, 5, 5}, Case{3999, 5, 5},
                         Case{4000, 6, 6}, Case{4999, 6, 6}, Case{5000, 6, 8}, Case{90000, 6, 8}}) {
        // Repeated because the count is random from 5000 up. Only the range is checked, not that
        // 6, 7 and 8 all occur.
        for (int draw = 0; draw < 20; ++draw) {
            const int n = rig.bill->foreclosureCount(c.amount);
            ASSERT_GE(n, c.low) << c.amount;
            ASSERT_LE(n, c.high) << c.amount;
        }
    }
}

TEST(Bill, PayingTakesTheTickedBillsTogetherAndLeavesTheOthers) {
    BillRig rig;
    PayBill& rent = rig.add(500, "Cafe Rent");
    PayBill& hotel = rig.add(120, "Hotel Rent");
    PayBill& fine = rig.add(750, "Unfair attack");
    // Gives all three bills a record of 20, so that the paid ones can be told from the unpaid one
    // in the store.
    rig.saves->SaveAllItem();
    rig.bill->BillOpened();
    rig.frames(1);
    EXPECT_EQ(rig.bill->totalPrice, 0);
    EXPECT_FALSE(rig.pay->clickable) << "nothing ticked, nothing to pay";

    rig.tick(rent);
    rig.tick(fine);
    // 500 + 750; the unticked 120 stays out.
    EXPECT_EQ(rig.bill->totalPrice, 1250) << "ticking recomputes the total at once";
    rig.frames(1);
    EXPECT_EQ(rig.total->text, "1250$");
    EXPECT_TRUE(rig.pay->clickable);
    EXPECT_EQ(rig.money->text, "10000.0");

    // Taken before paying, so the checks below look only at entries that this payment adds.
    const std::size_t ledgerBefore = rig.engine->service<Ledger>().entries().size();
    rig.bill->PayButton();
    EXPECT_FLOAT_EQ(rig.cash(), 10000 - 1250);
    EXPECT_EQ(rig.bill->totalPrice, 0);
    const auto& ledger = rig.engine->service<Ledger>().entries();
    ASSERT_EQ(ledger.size(), ledgerBefore + 2);
    // Each paid bill gets its own negative entry instead of one for the sum, and its kind decides
    // the reason: the rent is booked as Bill, the "Unfair attack" as Fine.
    EXPECT_EQ(ledger[ledgerBefore].reason, MoneyReason::Bill);
    EXPECT_DOUBLE_EQ(ledger[ledgerBefore].amount, -500);
    EXPECT_EQ(ledger[ledgerBefore + 1].reason, MoneyReason::Fine);
    EXPECT_DOUBLE_EQ(ledger[ledgerBefore + 1].amount, -750);
    // Paying clears the records itself; no further save is needed, so a reload cannot bring the
    // paid bills back.
    EXPECT_EQ(rig.slotBool("billSaver0"), 0);
    EXPECT_EQ(rig.slotBool("billSaver1"), 20) << "the unticked bill keeps its record";
    EXPECT_EQ(rig.slotBool("billSaver2"), 0);

    rig.frames(1);
    ASSERT_EQ(rig.entries().size(), 1u);
    EXPECT_EQ(&rig.entry(0), &hotel);
    // Between payment and refresh the window's own list still counts the two paid bills, while
    // entries() already leaves them out.
    EXPECT_EQ(rig.bill->bills.size(), 3u) << "the window's list is refreshed only 0.25 s later";
    // 18 frames, just past the 0.25 s refresh, which takes 15.
    rig.seconds(0.3);
    ASSERT_EQ(rig.bill->bills.size(), 1u);
    EXPECT_EQ(rig.bill->bills[0].get(), &hotel);
    EXPECT_EQ(rig.bill->totalPrice, 0);
    rig.tick(hotel);
    // The total is built from the remaining bill alone: 120, with nothing left over from the 1250
    // paid before.
    EXPECT_EQ(rig.bill->totalPrice, 120);
}

TEST(Bill, TooLittleMoneyPaysNothing) {
    struct Case {
        float money;
        bool pays;
    };
    // The two bills add up to 620. Having exactly 620 must pay and leave 0, while 619.99 is
    // refused whole: the 500 bill is not paid on its own.
    for (const Case c : {Case{0, false}, Case{619.99f, false}, Case{620, true}, Case{5000, true}}) {
        BillRig rig;
        // Replaces the 10000 that the rig put in the store.
        rig.engine->prefs().setFloat(PrefKeys::money, c.money);
        PayBill& a = rig.add(500, "Cafe Rent");
        PayBill& b = rig.add(120, "Hotel Rent");
        rig.bill->BillOpened();
        rig.tick(a);
        rig.tick(b);
        ASSERT_EQ(rig.bill->totalPrice, 620);
        rig.bill->PayButton();
        // Waits past the window's refresh, so the checks see the settled state for both outcomes.
        rig.seconds(0.3);
        EXPECT_EQ(rig.entries().size(), c.pays ? 0u : 2u) << c.money;
        EXPECT_FLOAT_EQ(rig.cash(), c.pays ? c.money - 620 : c.money);
        // After a refusal the total stays at 620, so the player's selection is kept.
        EXPECT_EQ(rig.bill->totalPrice, c.pays ? 0 : 620) << c.money;
    }
}

TEST(Bill, OpenBillsSurviveASaveAndLoadWithTheirSlots) {
    // Five slots go to the bills before the save; the sixth is left for the one added after
    // loading.
    BillRig rig(6);
    rig.add(500, "Cafe Rent");
    PayBill& paid = rig.add(120, "Hotel Rent");
    rig.add(1500, "Electricity bill");
    // Ages only the first three bills to two days; those added later stay at 0.
    rig.days(2);
    rig.add(2000, "Bank loan"); // came after the window was last opened
    rig.bill->BillOpened();
    rig.tick(paid);
    rig.bill->PayButton();
    rig.frames(1);
    rig.add(15, "Internet Bill"); // since the window's last refresh: saved as old as it shows
    rig.saves->SaveAllItem();
    // Counts the slots handed out, not the open bills: four are open, but the paid one had used
    // slot 1.
    EXPECT_EQ(rig.engine->prefs().getInt(PrefKeys::savebillNumber), 5);

    rig.mails.clear();
    // Only the store carries over into the new scene, so whatever shows after loading came from
    // the saved records.
    rig.build(6);
    ASSERT_TRUE(rig.entries().empty());
    rig.saves->LoadAllItem();
    rig.frames(1);
    struct Want {
        const char* name;
        int price, waited;
        const char* slot;
    };
    // Slot 1 is skipped because its bill was paid. The others return to the slot they were saved
    // in and do not close the gap, which keeps records and entries matched.
    const Want want[] = {{"Cafe Rent", 500, 2, "billSaver0"}, {"Electricity bill", 1500, 2, "billSaver2"},
                         {"Bank loan", 2000, 0, "billSaver3"}, {"Internet Bill", 15, 0, "billSaver4"}};
    ASSERT_EQ(rig.entries().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        PayBill& e = rig.entry(i);
        EXPECT_EQ(e.billName, want[i].name);
        EXPECT_EQ(e.billPrice, want[i].price);
        EXPECT_EQ(e.waitingTime, want[i].waited) << want[i].name;
        EXPECT_EQ(e.txtprice->text, std::to_string(want[i].price) + "$");
        ASSERT_TRUE(e.mysaver);
        EXPECT_EQ(e.mysaver->gameObject().name(), want[i].slot);
    }
    // The count is restored along with the bills; the next free slot follows from it, so a new
    // bill does not overwrite slot 4.
    EXPECT_EQ(rig.saves->saveItemCount, 5);
    EXPECT_FALSE(rig.saves->billsavers[1]->billsaved) << "the paid bill does not come back";

    // New bills take slots after the saved count; the loaded ones keep aging from their saved days.
    PayBill& next = rig.add(120, "Hotel Rent");
    ASSERT_TRUE(next.mysaver);
    EXPECT_EQ(next.mysaver->gameObject().name(), "billSaver5");
    // Saved at two days, the rent and the electricity bill reach four here. The other three are
    // only at two.
    rig.days(2);
    std::vector<std::string> names;
    for (PayBill* e : rig.entries()) names.push_back(e->billName);
    // Penalties are new entries at the end of the list, so they come after the bill added since
    // loading.
    EXPECT_EQ(names, (std::vector<std::string>{"Bank loan", "Internet Bill", "Hotel Rent", "#Penalty:Cafe Rent",
                                               "#Penalty:Electricity bill"}))
        << "the two bills saved at two days turn into penalties on the second night";
}

TEST(Bill, BillsBeyondTheLastSlotArePayableButNotSaved) {
    BillRig rig(1);
    rig.add(100, "Internet Bill");
    PayBill& extra = rig.add(50, "Internet Bill");
    // A bill without a slot has an empty mysaver, so code that uses it has to check first.
    EXPECT_FALSE(extra.mysaver);
    rig.bill->BillOpened();
    rig.tick(extra);
    rig.bill->PayButton();
    rig.frames(1);
    EXPECT_EQ(rig.entries().size(), 1u);
    EXPECT_FLOAT_EQ(rig.cash(), 9950);
    rig.saves->SaveAllItem();
    // Paying the bill without a slot must leave the record of the first bill alone.
    EXPECT_EQ(rig.slotBool("billSaver0"), 20);
}

TEST(Bill, InAnUnknownLanguageTheBillsAgeButNoMailIsPosted) {
    BillRig rig;
    // Changed after the rig is built, so this also shows that the language is looked up when the
    // mail is due.
    rig.engine->prefs().setString(PrefKeys::language, "klingon");
    rig.add(300, "Hotel Rent");
    rig.days(4);
    ASSERT_EQ(rig.entries().size(), 1u);
    // The "#Penalty:" prefix does not depend on the language.
    EXPECT_EQ(rig.entry(0).billName, "#Penalty:Hotel Rent");
    EXPECT_TRUE(rig.mails.empty());
}

TEST(Bill, EveryBillTextHasAllNineLanguages) {
    BillRig rig;
    for (std::string_view key : Bill::Texts::all) {
        ASSERT_TRUE(rig.engine->texts().has(key)) << key;
        for (std::string_view code : Language::codes) {
            const std::string* text = rig.engine->texts().find(key, code);
            // Has to stop the test on null, since the next check dereferences the pointer.
            ASSERT_NE(text, nullptr) << key << " has no " << code << " text";
            EXPECT_FALSE(text->empty()) << key << " in " << code;
        }
    }
}

} // namespace
} // namespace bl::test
