// The kinds of the game's keys, and the repair of a money that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefKinds.h"
#include "platform/store/MemoryPrefStore.h"

namespace bl {
namespace {

// A key without a kind is not an error: records saved per slot and stock counts have names that
// are not in the fixed list, so nothing is expected of them.
TEST(PrefKinds, EveryWholeKeyHasAKindAndSavedRecordsHaveNone) {
    for (std::string_view key : PrefKeys::wholeKeys) EXPECT_TRUE(PrefKinds::expected(key).has_value()) << key;
    EXPECT_EQ(PrefKinds::expected(PrefKeys::money), PrefStore::Kind::Float);
    EXPECT_EQ(PrefKinds::expected(PrefKeys::gamestart), PrefStore::Kind::Int);
    EXPECT_EQ(PrefKinds::expected(PrefKeys::cafename), PrefStore::Kind::String);
    EXPECT_FALSE(PrefKinds::expected(PrefKeys::slotKey("Item3", PrefKeys::slotBool)).has_value());
    EXPECT_FALSE(PrefKinds::expected("cokeStock").has_value());
}

TEST(PrefKinds, RepairSetsNonFiniteFloatsToZeroAndSaysWhich) {
    MemoryPrefStore store;
    store.setFloat(PrefKeys::money, std::numeric_limits<float>::quiet_NaN());
    store.setFloat(PrefKeys::btc, -std::numeric_limits<float>::infinity());
    store.setFloat(PrefKeys::volume, 0.5f);
    // Repair covers only listed keys, so this NaN must survive it and gets no note.
    store.setFloat("Item1posX", std::numeric_limits<float>::quiet_NaN()); // not a key the game lists
    const auto notes = PrefKinds::repair(store);
    // Asserted because the lines below index into the notes and would read past the end if one
    // were missing.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], "the store held no number under 'money'; it is set to 0");
    EXPECT_EQ(notes[1], "the store held an infinite number under 'btc'; it is set to 0");
    EXPECT_EQ(store.getFloat(PrefKeys::money), 0.0f);
    EXPECT_EQ(store.getFloat(PrefKeys::btc), 0.0f);
    EXPECT_EQ(store.getFloat(PrefKeys::volume), 0.5f);
    // A NaN is not equal even to itself, so this can't be an EXPECT_EQ.
    EXPECT_TRUE(std::isnan(store.getFloat("Item1posX")));
    // The zeros written by the first pass are finite, so running repair again changes nothing and
    // reports nothing.
    EXPECT_TRUE(PrefKinds::repair(store).empty()) << "nothing left to repair";
}

} // namespace
} // namespace bl
