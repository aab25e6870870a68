// The store's value conventions, money, the language codes and localized messages.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string_view>
#include <string>

#include "core/Language.h"
#include "core/LocalizedText.h"
#include "core/Ledger.h"
#include "core/Money.h"
#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "platform/scene/Log.h"
#include "platform/store/MemoryPrefStore.h"
#include "platform/ui/TextCatalog.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

// Walks the stored numbers across each limit. 5 still reads no and 6 reads yes, for flags and
// slots alike; only 20 of these values means a continued game, while 50 counts as started but not
// continued.
TEST(PrefFlags, ThresholdsOfFlagsSlotsAndTheGameStartMarker) {
    struct Row {
        int stored;
        bool flagYes, slotSaved, continued, anyStarted;
    };
    const Row rows[] = {
        {0, false, false, false, false},  {5, false, false, false, false}, {6, true, true, false, true},
        {20, true, true, true, true},     {50, true, true, false, true},   {-50, false, false, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PrefFlags::isYes(r.stored), r.flagYes) << r.stored;
        EXPECT_EQ(PrefFlags::isSlotSaved(r.stored), r.slotSaved) << r.stored;
        EXPECT_EQ(PrefFlags::isContinued(r.stored), r.continued) << r.stored;
        EXPECT_EQ(PrefFlags::anyGameStarted(r.stored), r.anyStarted) << r.stored;
    }
}

// Goes through the store where the test above checks bare numbers. A set flag is written as 50,
// and a slot's marker lives under the slot's name with "bool" appended, so "ItemSlot3" is looked
// up as "ItemSlot3bool".
TEST(PrefFlags, FlagsAndSlotMarkersThroughTheStore) {
    MemoryPrefStore store;
    EXPECT_FALSE(PrefFlags::flag(store, PrefKeys::buychef)) << "a flag never written reads no";
    PrefFlags::setFlag(store, PrefKeys::buychef);
    EXPECT_EQ(store.getInt(PrefKeys::buychef), 50);
    EXPECT_TRUE(PrefFlags::flag(store, PrefKeys::buychef));

    EXPECT_FALSE(PrefFlags::slotIsSaved(store, "ItemSlot3"));
    store.setInt("ItemSlot3bool", PrefFlags::slotSaved);
    EXPECT_TRUE(PrefFlags::slotIsSaved(store, "ItemSlot3"));
    store.setInt("ItemSlot3bool", PrefFlags::slotFreed);
    EXPECT_FALSE(PrefFlags::slotIsSaved(store, "ItemSlot3"));

    store.setInt(PrefKeys::gamestart, PrefFlags::gameStartedNew);
    EXPECT_TRUE(PrefFlags::gameWasStarted(store));
    EXPECT_FALSE(PrefFlags::gameIsContinued(store));
}

TEST(PrefKeys, NoTwoKeysOrSuffixesAreEqual) {
    // A set drops duplicates, so two equal keys would make it smaller than the list it was filled
    // from. A clash would let two values overwrite each other in the store.
    std::set<std::string_view> keys(PrefKeys::wholeKeys.begin(), PrefKeys::wholeKeys.end());
    EXPECT_EQ(keys.size(), PrefKeys::wholeKeys.size());
    std::set<std::string_view> suffixes(PrefKeys::slotSuffixes.begin(), PrefKeys::slotSuffixes.end());
    EXPECT_EQ(suffixes.size(), PrefKeys::slotSuffixes.size());
    EXPECT_EQ(PrefKeys::slotKey("Bill2", PrefKeys::slotBillprice), "Bill2billprice");
}

// Follows one amount through both routes: 0 + 250.5 gives 250.5, the direct write makes it 100,
// and 100 - 30 gives 70. A Money that kept its own copy would end at 220.5.
TEST(Money, EveryChangeGoesThroughTheStore) {
    MemoryPrefStore store;
    Money money(store);
    EXPECT_EQ(money.read(), 0.0f);
    money.add(250.5f);
    EXPECT_EQ(store.getFloat(PrefKeys::money), 250.5f);
    store.setFloat(PrefKeys::money, 100.0f); // another part of the game changes it
    EXPECT_EQ(money.read(), 100.0f) << "no cached copy";
    money.add(-30.0f);
    EXPECT_EQ(store.getFloat(PrefKeys::money), 70.0f);
}

TEST(Money, SpendTakesThePriceOnlyWhenThereIsEnough) {
    struct Row {
        float cash, price;
        bool taken;
        float after;
    };
    // The second row is the limit: a price equal to the cash is taken and leaves 0. In the third,
    // 99.5 falls short of 100 by half a unit and stays untouched.
    const Row rows[] = {{100, 40, true, 60}, {100, 100, true, 0}, {99.5f, 100, false, 99.5f}, {0, 0.01f, false, 0}};
    for (const Row& r : rows) {
        MemoryPrefStore store;
        store.setFloat(PrefKeys::money, r.cash);
        Money money(store);
        EXPECT_EQ(money.spend(r.price), r.taken) << r.cash << " for " << r.price;
        EXPECT_EQ(store.getFloat(PrefKeys::money), r.after) << r.cash << " for " << r.price;
    }
    // With no money key the cash reads as 0, so a price of 1 is refused and the key must still be
    // missing afterwards.
    MemoryPrefStore empty;
    EXPECT_FALSE(Money(empty).spend(1));
    EXPECT_FALSE(empty.hasKey(PrefKeys::money)) << "a refused purchase writes nothing";
}

// A sum that is no longer a finite number would show as "nan" or "inf" for good: it is refused,
// the cash stays as it was and the log says "money error".
TEST(Money, AChangeToANonFiniteAmountIsRefusedAndLogged) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        float cash;
        // A plain function pointer is enough because the lambdas below capture nothing; they can
        // use inf and nan only because those are constants.
        bool (*change)(Money&);
    };
    // The overflow row adds two finite amounts whose sum is infinite, so checking the argument
    // alone would not catch it. Spending minus infinity has the same end by another route: 100
    // minus minus infinity is plus infinity.
    const Row rows[] = {
        {"adds infinity", 100, [](Money& m) { return m.add(inf); }},
        {"adds NaN", 100, [](Money& m) { return m.add(nan); }},
        {"overflows", std::numeric_limits<float>::max(), [](Money& m) { return m.add(std::numeric_limits<float>::max()); }},
        {"spends minus infinity", 100, [](Money& m) { return m.spend(-inf); }},
        {"spends NaN", 100, [](Money& m) { return m.spend(nan); }},
    };
    for (const Row& r : rows) {
        MemoryPrefStore store;
        store.setFloat(PrefKeys::money, r.cash);
        Log log;
        Money money(store, &log);
        EXPECT_FALSE(r.change(money)) << r.name;
        EXPECT_EQ(store.getFloat(PrefKeys::money), r.cash) << r.name;
        // A NaN price is the one refusal here that logs nothing. The row is recognised by the
        // start of its name, so renaming it changes what is expected.
        EXPECT_EQ(log.contains("money error"), !std::string_view(r.name).starts_with("spends NaN")) << r.name;
    }
    MemoryPrefStore store;
    Log log;
    EXPECT_TRUE(Money(store, &log).add(-5.0f)) << "a finite debt is fine";
    EXPECT_TRUE(log.lines().empty());
}

// Each change the cash takes goes into the ledger with its reason and day; refused ones do not, and
// the ledger's sum follows the cash.
TEST(Money, TheLedgerHoldsEveryChangeWithItsReasonAndDay) {
    MemoryPrefStore store;
    store.setFloat(PrefKeys::money, 1000);
    store.setInt(PrefKeys::gametimeday, 1);
    Ledger ledger;
    Money money(store, nullptr, &ledger);
    EXPECT_TRUE(money.add(12.5f, MoneyReason::SessionIncome));
    EXPECT_TRUE(money.add(3, MoneyReason::Tip));
    EXPECT_TRUE(money.spend(799, MoneyReason::Staff));
    EXPECT_FALSE(money.spend(500, MoneyReason::Rent)) << "216.5 left";
    EXPECT_FALSE(money.add(std::numeric_limits<float>::quiet_NaN(), MoneyReason::Fine));
    // The day is taken from the store at the time of each change, so moving it here puts the bill
    // under day 2 and leaves the earlier entries under day 1.
    store.setInt(PrefKeys::gametimeday, 2);
    EXPECT_TRUE(money.add(-16.5f, MoneyReason::Bill));
    EXPECT_EQ(money.read(), 200.0f);
    EXPECT_EQ(ledger.entries().size(), 4u);
    // The ledger knows only changes, not the opening 1000 written straight to the store, so that
    // has to be added before comparing.
    EXPECT_DOUBLE_EQ(1000 + ledger.total(), money.read());
    // Totals are grouped by reason within a day and keep their sign: income is positive, spending
    // negative. Day 1 has three reasons: income, tip and staff.
    const auto one = ledger.dayTotals(1), two = ledger.dayTotals(2);
    EXPECT_EQ(one.size(), 3u);
    EXPECT_DOUBLE_EQ(one.at(MoneyReason::SessionIncome), 12.5);
    EXPECT_DOUBLE_EQ(one.at(MoneyReason::Staff), -799);
    EXPECT_FALSE(one.count(MoneyReason::Rent)) << "the refused rent left no entry";
    EXPECT_EQ(two.size(), 1u);
    EXPECT_DOUBLE_EQ(two.at(MoneyReason::Bill), -16.5);
}

// Amounts that are not finite show as a bare "0", even when two decimals are asked for. Others are
// rounded, not cut off: -3.456 becomes -3.46, and 1234.56 with no decimals becomes 1235.
TEST(Money, FormatsWithExactDecimals) {
    EXPECT_EQ(Money::format(std::numeric_limits<float>::quiet_NaN(), 2), "0");
    EXPECT_EQ(Money::format(-std::numeric_limits<float>::infinity(), 0), "0");
    EXPECT_EQ(Money::format(60000.0f, 2), "60000.00");
    EXPECT_EQ(Money::format(12.5f, 2), "12.50");
    EXPECT_EQ(Money::format(-3.456f, 2), "-3.46");
    EXPECT_EQ(Money::format(0.0f, 2), "0.00");
    EXPECT_EQ(Money::format(1234.56f, 0), "1235");
}

// The index is a position in the fixed list, counted from 0, so the ninth code has index 8.
// Matching is exact: a capital letter or a missing last letter finds nothing.
TEST(Language, NineCodesInTheirFixedOrder) {
    EXPECT_EQ(Language::indexOf("english"), 0u);
    EXPECT_EQ(Language::indexOf("chinese"), 5u);
    EXPECT_EQ(Language::indexOf("turkish"), 8u);
    EXPECT_EQ(Language::indexOf("English"), std::nullopt);
    EXPECT_EQ(Language::indexOf("englis"), std::nullopt);
    EXPECT_EQ(Language::indexOf(""), std::nullopt);
}

// Gives every code a text that names it, so a lookup that returned another language's text would
// show.
LocalizedText nineWays() {
    LocalizedText text;
    for (std::string_view code : Language::codes) text.set(code, "hello in " + std::string(code));
    return text;
}

TEST(LocalizedText, SelectsTheTextOfTheStoredCode) {
    const LocalizedText text = nineWays();
    for (std::string_view code : Language::codes) EXPECT_EQ(text.select(code), "hello in " + std::string(code));
    EXPECT_EQ(text.select("klingon"), std::nullopt);
    EXPECT_EQ(text.select("Turkish"), std::nullopt);

    MemoryPrefStore store;
    // select also takes a store and looks up the code saved there. A store without one selects
    // nothing; there is no silent fall back to English.
    EXPECT_EQ(text.select(store), std::nullopt) << "no language stored, nothing selected";
    store.setString(PrefKeys::language, "polish");
    EXPECT_EQ(text.select(store), "hello in polish");
}

TEST(LocalizedText, AMessageWithoutALanguageIsAbsentInIt) {
    LocalizedText text;
    EXPECT_TRUE(text.set("english", "Only English"));
    // set refuses a code outside the nine and says so by its result, while a language that was
    // simply never set is found missing only at select.
    EXPECT_FALSE(text.set("klingon", "Qapla'"));
    EXPECT_EQ(text.select("english"), "Only English");
    EXPECT_EQ(text.select("german"), std::nullopt);
}

TEST(LocalizedText, FromTheCatalogue) {
    TempAssetDir dir;
    // The file mixes two known languages with one that is not in the list, so the last checks can
    // show that loading a text does not make its language selectable.
    dir.write("text/t.json", R"({ "greet": { "english": "Hi", "french": "Salut", "martian": "ack" } })");
    TextCatalog catalog;
    catalog.loadFolder(dir.path() / "text");

    const LocalizedText greet = LocalizedText::fromCatalog(catalog, "greet");
    EXPECT_EQ(greet.select("english"), "Hi");
    EXPECT_EQ(greet.select("french"), "Salut");
    EXPECT_EQ(greet.select("german"), std::nullopt);
    EXPECT_EQ(greet.select("martian"), std::nullopt) << "only the nine codes select";
    // A key the catalogue lacks gives a message without texts, so asking for one is no error in
    // itself.
    EXPECT_EQ(LocalizedText::fromCatalog(catalog, "unknown").select("english"), std::nullopt);
}

} // namespace
} // namespace bl
