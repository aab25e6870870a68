// The font atlas's characters come from the game's own files: every text of every language, read
// back through the text catalogue, has each of its characters in the set.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/ui/TextCatalog.h"
#include "platform/window/GlyphSet.h"

namespace bl {
namespace {

const std::filesystem::path kAssets = BL_TEST_DIR "/../assets";

const GlyphSet& assetGlyphs() {
    static const GlyphSet set = GlyphSet::fromJsonFolders({kAssets / "text", kAssets / "scenes", kAssets / "templates"});
    return set;
}

TEST(GlyphSet, HoldsEveryCharacterOfEveryLanguagesTexts) {
    const GlyphSet& glyphs = assetGlyphs();
    TextCatalog catalog;
    catalog.loadFolder(kAssets / "text");
    std::set<std::string> languages;
    std::size_t checked = 0;
    for (const std::string& key : catalog.keys())
        for (const std::string& language : catalog.languagesOf(key)) {
            languages.insert(language);
            for (char32_t c : GlyphSet::decode(*catalog.find(key, language))) {
                if (c < 0x20) continue;
                ++checked;
                EXPECT_TRUE(glyphs.contains(c)) << key << " (" << language << ") needs U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    EXPECT_EQ(languages.size(), 9u);
    EXPECT_GT(checked, 0u);
}

TEST(GlyphSet, CoversTheLettersBeyondAsciiThatTheLanguagesUse) {
    const GlyphSet& glyphs = assetGlyphs();
    // Polish, Turkish, Cyrillic and Chinese letters that the shipped texts use.
    for (std::string_view letters : {"ąęłńśźż", "ğışİ", "ДНабвгдежзик", "你需要雇用厨师"})
        for (char32_t c : GlyphSet::decode(letters))
            EXPECT_TRUE(glyphs.contains(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_TRUE(glyphs.contains(U'~')) << "printable ASCII is always there";
}

TEST(GlyphSet, RangesAreSortedInclusivePairsEndingInZero) {
    GlyphSet g;
    g.addUtf8("cab\xE4\xBD\xA0z"); // a b c, z, U+4F60
    const std::vector<unsigned short> want = {'a', 'c', 'z', 'z', 0x4F60, 0x4F60, 0};
    EXPECT_EQ(g.ranges(), want);
    // U+FFFD is the atlas's own box: its neighbours stay, split around it; the second plane is left out.
    g.addUtf8("\xEF\xBF\xBC\xEF\xBF\xBD\xEF\xBF\xBE\xF0\x9F\x98\x80");
    const std::vector<unsigned short> split = {'a', 'c', 'z', 'z', 0x4F60, 0x4F60, 0xFFFC, 0xFFFC, 0xFFFE, 0xFFFE, 0};
    EXPECT_EQ(g.ranges(), split);
}

TEST(GlyphSet, ReadsEscapedCharactersOfJsonStrings) {
    const auto dir = std::filesystem::temp_directory_path() / "bl-glyphset-test";
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "a.json") << R"({"k": "caf\u00e9 \\u0416 \ud83d\ude00", "\u4f60": 1})";
        std::ofstream(dir / "notes.txt") << "\u0429";
    }
    const GlyphSet g = GlyphSet::fromJsonFolders({dir, dir / "missing"});
    EXPECT_TRUE(g.contains(U'\u00e9'));
    EXPECT_TRUE(g.contains(U'\u4f60')); // in a key
    EXPECT_TRUE(g.contains(U'\U0001F600'));
    EXPECT_FALSE(g.contains(U'\u0416')) << "an escaped backslash is plain text";
    EXPECT_FALSE(g.contains(U'\u0429')) << "only JSON files count";
    std::filesystem::remove_all(dir);
}

TEST(GlyphSet, DecodesUtf8AndMarksBrokenBytes) {
    struct Case {
        std::string text;
        std::u32string want;
    };
    const Case cases[] = {
        {"A\xC5\x82", U"A\u0142"},          // two-byte letter
        {"\xE4\xBD\xA0", U"\u4F60"},        // three bytes
        {"\xF0\x9F\x98\x80", U"\U0001F600"}, // four bytes
        {"\xC5", U"\uFFFD"},                 // cut short
        {"\x80x", U"\uFFFDx"},               // stray continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(GlyphSet::decode(c.text), c.want) << c.text;
}

} // namespace
} // namespace bl
