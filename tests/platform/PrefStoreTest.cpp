// What every preference store must do, checked on the memory store, on the file store, and on the
// file store closed and reopened between the writes and the reads (what the next session sees).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/MemoryPrefStore.h"
#include "platform/store/SqlitePrefStore.h"
#include "tests/platform/StoreTestFolder.h"

namespace bl {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Each kind gives the fixture two things at compile time: open(), which builds a store, and
// reopens, which readBack() branches on. This kind ignores the folder, because its store is built
// without a path.
struct InMemory {
    static constexpr bool reopens = false;
    static std::unique_ptr<PrefStore> open(const std::filesystem::path&) { return std::make_unique<MemoryPrefStore>(); }
};
struct InFile {
    static constexpr bool reopens = false;
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& folder) {
        // The file name is fixed, so opening the same folder again reaches the same database.
        // readBack() relies on that to find what the first store wrote.
        return std::make_unique<SqlitePrefStore>(folder / "prefs.db");
    }
};
// Inherits open() and hides just the flag, since Kind::reopens is looked up in the derived struct
// first. The two file kinds therefore differ in nothing but what readBack() does.
struct InFileReopened : InFile {
    static constexpr bool reopens = true;
};

template <typename Kind>
class PrefStoreSemantics : public ::testing::Test {
protected:
    // The store as it is read back: for the reopening kind, a new store on the same file.
    PrefStore& readBack() {
        if constexpr (Kind::reopens) {
            // The old store has to be destroyed first. Assignment alone would evaluate open()
            // while the old store still existed on the same file, which is not what a new session
            // meets. A reference taken from *store before this call dangles afterwards.
            store.reset();
            store = Kind::open(folder.path());
        }
        return *store;
    }

    // Must stay above store. Members are initialised in declaration order, so folder.path() is
    // ready when store is opened, and destroyed in reverse, so the store goes before its folder.
    test::StoreTestFolder folder;
    std::unique_ptr<PrefStore> store = Kind::open(folder.path());
};

// gtest puts the returned name after the suite's name, so a failure reads
// PrefStoreSemantics/Memory instead of ending in an index. A kind added to Kinds without a branch
// here would be reported as SqliteReopened.
class KindNames {
public:
    template <typename T>
    static std::string GetName(int) {
        if (std::is_same_v<T, InMemory>) return "Memory";
        if (std::is_same_v<T, InFile>) return "Sqlite";
        return "SqliteReopened";
    }
};
using Kinds = ::testing::Types<InMemory, InFile, InFileReopened>;
TYPED_TEST_SUITE(PrefStoreSemantics, Kinds, KindNames);

TYPED_TEST(PrefStoreSemantics, MissingKeysReadAsDefaults) {
    this->store->setInt("present", 7);
    PrefStore& s = this->readBack();
    // Besides a plain miss, these are the empty key, a prefix of the stored key and the stored key
    // with a trailing space. A store that matched prefixes or trimmed blanks would answer 7 for
    // one of them.
    for (std::string_view key : {"missing"sv, ""sv, "presen"sv, "present "sv}) {
        SCOPED_TRACE(std::string(key));
        EXPECT_FALSE(s.hasKey(key));
        EXPECT_EQ(s.getInt(key), 0);
        // Compared as bits because the float comparison -0.0f == 0.0f is true and would let the
        // wrong zero through.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s.getFloat(key)), 0u); // +0.0f, not -0.0f
        EXPECT_EQ(s.getString(key), "");
    }
    // Reading must not create entries: after the lookups of four absent keys, the one written key
    // is still the only row.
    EXPECT_EQ(s.snapshot(), (Rows{{"present", "7"}}));
}

TYPED_TEST(PrefStoreSemantics, IntsAndStringsReadBackExactly) {
    const std::vector<int> ints = {std::numeric_limits<int>::min(), -1, 0, 1, std::numeric_limits<int>::max()};
    const std::vector<std::string> strings = {
        "",
        "plain",
        "Café ☕ 日本語 Ελληνικά 🎮",
        "it's \"quoted\" \\ back\\slash",
        "'); DROP TABLE prefs; --",
        "line one\nline two\ttab",
        "before\0after"s,  // an embedded NUL must not cut the value
        std::string(100000, 'x'),  // larger than a database page
    };
    for (std::size_t i = 0; i < ints.size(); ++i) this->store->setInt("int." + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) this->store->setString("string." + std::to_string(i), strings[i]);
    // A default string_view has a null data pointer, unlike "", which points at a terminator. It
    // must be stored as an empty string and not as an absent value. The hasKey check below is what
    // shows this, since getString gives "" for a missing key as well.
    this->store->setString("empty view", std::string_view());

    PrefStore& s = this->readBack();
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(s.getInt("int." + std::to_string(i)), ints[i]) << i;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(s.getString("string." + std::to_string(i)), strings[i]) << i;
    }
    EXPECT_TRUE(s.hasKey("empty view"));
    EXPECT_EQ(s.getString("empty view"), "");
}

TYPED_TEST(PrefStoreSemantics, FloatsReadBackBitForBit) {
    const std::vector<std::uint32_t> patterns = {
        0x00000000u,  // +0
        0x80000000u,  // -0
        0x00000001u,  // smallest subnormal
        0x007fffffu,  // largest subnormal
        0x3dcccccdu,  // 0.1f
        0x4640e600u,  // 12345.5f
        0x4b800001u,  // 16777218: above 2^24, where not every integer exists
        0x7f7fffffu,  // largest finite
        0xff7fffffu,  // lowest finite
        0x7f800000u,  // +inf
        0xff800000u,  // -inf
        0x7fc00000u,  // quiet NaN
        0xffc00001u,  // negative NaN with a payload
        0x7f800001u,  // signalling NaN
    };
    for (std::size_t i = 0; i < patterns.size(); ++i)
        this->store->setFloat("float." + std::to_string(i), std::bit_cast<float>(patterns[i]));

    PrefStore& s = this->readBack();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // Integers are compared because a NaN never equals itself as a float. The signalling NaN
        // also catches a detour through double, which normally sets the quiet bit and would turn
        // 0x7f800001 into 0x7fc00001.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s.getFloat("float." + std::to_string(i))), patterns[i])
            << std::hex << patterns[i];
    }
}

TYPED_TEST(PrefStoreSemantics, KeysAreExactByteStrings) {
    // Several keys are near misses of each other: "money" in another case and with a trailing
    // space, and "nul" beside "nul\0inside", which look the same to code that stops at the first
    // zero byte. The s suffix keeps the bytes after that zero; a plain literal turned into a
    // std::string would end there.
    const std::vector<std::string> keys = {
        "",         "money",      "Money",           "money ",          "it's",
        "\"quoted\"", "a'; DELETE FROM prefs; --", "ключ/日本/🎮", "nul\0inside"s, "nul",
    };
    // Values start at 1, so none equals the 0 that a missing key reads as. They also differ, so if
    // two keys were taken for one, the earlier would read back the later one's number.
    for (std::size_t i = 0; i < keys.size(); ++i) this->store->setInt(keys[i], static_cast<int>(i) + 1);

    PrefStore& s = this->readBack();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(s.hasKey(keys[i])) << i;
        EXPECT_EQ(s.getInt(keys[i]), static_cast<int>(i) + 1) << i;
    }
    EXPECT_EQ(s.snapshot().size(), keys.size());
}

// Every pair of (first type, second type) on its own key: the second write wins, the key keeps one
// value, and reading it as either other type gives that type's default while hasKey stays true.
TYPED_TEST(PrefStoreSemantics, AWriteReplacesTheValueAndItsType) {
    enum Type { Int, Float, String };
    // n tells the two writes apart. The first stores 1, 1.5f or "text1", the second 2, 2.5f or
    // "text2", so a leftover first value cannot pass for the second.
    const auto write = [](PrefStore& s, const std::string& key, Type type, int n) {
        if (type == Int) s.setInt(key, n);
        if (type == Float) s.setFloat(key, static_cast<float>(n) + 0.5f);
        if (type == String) s.setString(key, "text" + std::to_string(n));
    };
    const char* names[] = {"int", "float", "string"};
    for (Type first : {Int, Float, String})
        for (Type second : {Int, Float, String}) {
            const std::string key = std::string(names[first]) + "->" + names[second];
            write(*this->store, key, first, 1);
            write(*this->store, key, second, 2);
        }

    PrefStore& s = this->readBack();
    for (Type first : {Int, Float, String})
        for (Type second : {Int, Float, String}) {
            const std::string key = std::string(names[first]) + "->" + names[second];
            SCOPED_TRACE(key);
            EXPECT_TRUE(s.hasKey(key));
            // No conversion between types is allowed. The key "int->float" must give 0 as an int,
            // 2.5f as a float and "" as a string, and not the 2 that truncating the float would
            // give.
            EXPECT_EQ(s.getInt(key), second == Int ? 2 : 0);
            EXPECT_EQ(s.getFloat(key), second == Float ? 2.5f : 0.0f);
            EXPECT_EQ(s.getString(key), second == String ? "text2" : "");
        }
    // Three by three pairs, one row each. A store that kept a separate entry per key and type
    // would list 15, since six of the pairs change type.
    EXPECT_EQ(s.snapshot().size(), 9u);
}

TYPED_TEST(PrefStoreSemantics, DeleteAllEmptiesTheStoreAndItFillsAgain) {
    this->store->setInt("day", 3);
    this->store->setFloat("money", 10.5f);
    this->store->setString("cafe", "Byte");
    this->store->deleteAll();
    // Written after the deletion to show that the store still accepts values. In the reopening
    // kind, the read then shows that both the deletion and this write reached the file.
    this->store->setInt("after", 1);

    PrefStore& s = this->readBack();
    for (std::string_view key : {"day"sv, "money"sv, "cafe"sv}) {
        EXPECT_FALSE(s.hasKey(key)) << key;
        EXPECT_EQ(s.getInt(key), 0);
        EXPECT_EQ(s.getFloat(key), 0.0f);
        EXPECT_EQ(s.getString(key), "");
    }
    EXPECT_EQ(s.snapshot(), (Rows{{"after", "1"}}));
}

TYPED_TEST(PrefStoreSemantics, SnapshotListsEveryKeyInByteOrderWithItsValueAsText) {
    PrefStore& w = *this->store;
    w.setString("zeta", "last word");
    w.setFloat("money", 12345.5f);
    w.setInt("Day", -7);
    w.setFloat("tenth", 0.1f);
    w.setFloat("minus zero", -0.0f);
    w.setString("é", "accent");
    w.setInt("aa", 2);
    w.setInt("a", 1);
    w.setString("a", "one"); // replaces the int

    // Bytes decide the order, not an alphabet: 'D' (0x44) sorts before 'a' (0x61), "a" before the
    // longer "aa", and "é" last because its UTF-8 form starts with 0xC3. Floats appear in short
    // form, so 0.1f is "0.1" and not "0.100000001", and minus zero keeps its sign.
    const Rows expected = {
        {"Day", "-7"},   {"a", "one"},  {"aa", "2"},           {"minus zero", "-0"},
        {"money", "12345.5"}, {"tenth", "0.1"}, {"zeta", "last word"}, {"é", "accent"},
    };
    EXPECT_EQ(this->readBack().snapshot(), expected);
}

} // namespace
} // namespace bl
