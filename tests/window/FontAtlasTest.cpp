// The font atlas bakes the sizes text is drawn at and the characters drawn, asks for a rebuild only
// when it lacks one of them, keeps within its texture limit, and survives a missing or broken font.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/window/FontAtlas.h"
#include "platform/window/GlyphSet.h"

namespace bl {
namespace {

// Most tests expect this font to load without a fault, so it has to be installed where they run.
const std::filesystem::path kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Characters beyond ASCII are left out on purpose: the tests need them to be missing at first.
GlyphSet ascii() {
    GlyphSet g;
    g.addAscii();
    return g;
}

TEST(FontAtlas, StepsAreWholePixelsThenCoarserAndClamped) {
    // Small sizes round to whole pixels, 14.4 to 14. Larger ones go to even sizes, 45 to 46, and
    // then to multiples of four, 66 to 68, with halfway values going up. NaN has its own row
    // because every comparison with it is false, so a plain clamp would let it through.
    struct Case {
        float size, step;
    } cases[] = {{13.6f, 14}, {14, 14}, {14.4f, 14}, {20, 20}, {31.6f, 32}, {33, 34}, {45, 46}, {63, 64},
                 {66, 68}, {101, 100}, {2, FontAtlas::kMinSize}, {0, FontAtlas::kMinSize}, {-5, FontAtlas::kMinSize},
                 {500, FontAtlas::kMaxSize}, {std::numeric_limits<float>::quiet_NaN(), FontAtlas::kMinSize}};
    for (const Case& c : cases) EXPECT_EQ(FontAtlas::step(c.size), c.step) << c.size;
}

TEST(FontAtlas, ASizeNotBakedIsDrawnScaledUntilTheRebuildThenAtItsBakeSize) {
    // The 20 is baked at once by the constructor, so there is a font to draw with before any
    // rebuild.
    FontAtlas atlas(kFont, ascii(), 20);
    ASSERT_EQ(atlas.fault(), "");
    EXPECT_EQ(atlas.bakedSizes(), std::vector<float>{20});
    EXPECT_FALSE(atlas.wantsRebuild());

    // 20.3 rounds to the step 20, which is baked, so the face comes back at exactly 20 and is not
    // stretched by 0.3.
    const FontAtlas::Face twenty = atlas.face(20.3f, "Kafe");
    EXPECT_EQ(twenty.size, 20) << "a baked size is drawn at the bake size";
    EXPECT_FALSE(atlas.wantsRebuild());

    // The step for 14.2 is 14, which is not baked. The call still returns a usable face, the font
    // of size 20 drawn at 14.2, and notes that 14 is wanted; nothing is baked until rebuild is
    // called.
    const FontAtlas::Face before = atlas.face(14.2f, "Kafe");
    EXPECT_TRUE(atlas.wantsRebuild());
    EXPECT_EQ(before.size, 14.2f) << "until it is baked, drawn as asked from another size";
    EXPECT_EQ(before.font, twenty.font);

    atlas.rebuild();
    EXPECT_FALSE(atlas.wantsRebuild());
    EXPECT_EQ(atlas.bakedSizes(), (std::vector<float>{14, 20}));
    // Asked for again at the same 14.2: now that its step is baked, the size returned is 14 and no
    // longer the one requested.
    const FontAtlas::Face fourteen = atlas.face(14.2f, "Kafe");
    const FontAtlas::Face twentyAgain = atlas.face(20, "Kafe");
    EXPECT_EQ(fourteen.size, 14);
    EXPECT_NE(fourteen.font, twentyAgain.font) << "each size has its own font";
    EXPECT_FALSE(atlas.wantsRebuild());

    // Beyond the steps the largest bake is drawn scaled, at the size asked.
    EXPECT_EQ(atlas.face(400, "K").size, 400);
}

TEST(FontAtlas, ANewWindowSizeDropsTheSizesItNoLongerDraws) {
    FontAtlas atlas(kFont, ascii(), 20);
    atlas.setWindow(1280, 720);
    atlas.face(14, "a");
    atlas.face(28, "a");
    atlas.rebuild();
    // The sizes kept are those drawn since setWindow. Only 14 and 28 were, so the 20 from the
    // constructor goes.
    EXPECT_EQ(atlas.bakedSizes(), (std::vector<float>{14, 28})) << "the first size was never drawn";

    atlas.setWindow(1920, 1080); // the same labels, half as large again
    // 21 and 42 are the earlier 14 and 28 times 1.5, and 30 is one size more. None of them is
    // baked yet, so a rebuild is due.
    atlas.face(21, "a");
    atlas.face(30, "a");
    atlas.face(42, "a");
    ASSERT_TRUE(atlas.wantsRebuild());
    atlas.rebuild();
    EXPECT_EQ(atlas.bakedSizes(), (std::vector<float>{21, 30, 42}));

    // Back at the first size: the sizes come back as they are drawn.
    atlas.setWindow(1280, 720);
    // Only 14 is drawn after the window changed back, so 28 does not return with it.
    atlas.face(14, "a");
    atlas.rebuild();
    EXPECT_EQ(atlas.bakedSizes(), std::vector<float>{14});
}

TEST(FontAtlas, CharactersDrawnOrAddedAreBakedOnceAndOnesTheFontLacksDoNotAskAgain) {
    FontAtlas atlas(kFont, ascii(), 20);
    const char32_t cat = U'\u732B', ethiopic = U'\u1200';
    EXPECT_FALSE(atlas.has(cat));
    // The size is baked already, so it is the missing character in the text that asks for the
    // rebuild.
    atlas.face(20, "\xE7\x8C\xAB"); // 猫, drawn
    EXPECT_TRUE(atlas.wantsRebuild());
    atlas.rebuild();
    EXPECT_TRUE(atlas.has(cat));

    atlas.add("\xE1\x88\x80"); // ሀ, typed: neither the font nor its fallback has a glyph for it
    EXPECT_TRUE(atlas.wantsRebuild());
    atlas.rebuild();
    // The font has no glyph for it, yet the set still contains it. That record is what stops later
    // calls from asking again; without it every frame showing this character would want a rebuild.
    EXPECT_FALSE(atlas.has(ethiopic));
    EXPECT_TRUE(atlas.glyphs().contains(ethiopic));
    atlas.face(20, "\xE1\x88\x80\xE7\x8C\xAB");
    atlas.add("\xE1\x88\x80");
    EXPECT_FALSE(atlas.wantsRebuild()) << "a character already asked for is not asked for again";
    EXPECT_FALSE(atlas.has(U'\uFFFD')) << "the replacement character is the atlas's own box, not a glyph";
}

TEST(FontAtlas, EveryLetterOfTheNineLanguagesCanBeTypedAndHasAGlyph) {
    struct Alphabet {
        const char* language;
        const char* letters;
    } alphabets[] = {
        {"english", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"},
        {"spanish", "ÁÉÍÑÓÚÜáéíñóúü¿¡"},
        {"portuguese", "ÀÁÂÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú"},
        {"russian", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№"},
        {"german", "ÄÖÜäöüß„“"},
        {"chinese", "的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年鑫猫龘，。、！？《》"},
        {"polish", "ĄĆĘŁŃÓŚŹŻąćęłńóśźż"},
        {"french", "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿ«»€"},
        {"turkish", "ÇĞİÖŞÜçğıöşü"},
    };
    // Starts from an empty set, without even ASCII, so each letter found below got into the atlas
    // through add.
    GlyphSet none;
    FontAtlas atlas(kFont, none, 20);
    for (const Alphabet& a : alphabets) atlas.add(a.letters);
    atlas.rebuild();
    for (const Alphabet& a : alphabets)
        for (char32_t c : GlyphSet::decode(a.letters))
            EXPECT_TRUE(atlas.has(c)) << a.language << ": U+" << std::hex << static_cast<unsigned>(c);
}

TEST(FontAtlas, KeepsWithinItsTextureLimitAndDoesNotAskAgainForSizesLeftOut) {
    // Every ideograph of the common block at many large sizes cannot fit.
    GlyphSet many = ascii();
    std::string text;
    // Writes 3000 code points from U+4E00 as UTF-8 by hand. All lie in the three-byte range:
    // U+4E00 itself gives E4 B8 80.
    for (char32_t c = 0x4E00; c < 0x4E00 + 3000; ++c) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    many.addUtf8(text);
    FontAtlas atlas(kFont, std::move(many), 20);
    for (float s : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 120.0f}) atlas.face(s, "a");
    atlas.rebuild();
    EXPECT_LE(atlas.textureWidth(), FontAtlas::kMaxTextureSide);
    EXPECT_LE(atlas.textureHeight(), FontAtlas::kMaxTextureSide);
    ASSERT_LT(atlas.bakedSizes().size(), 6u) << "some sizes should have been left out";
    EXPECT_EQ(atlas.bakedSizes().front(), 20) << "the small sizes are kept";
    // The same six sizes once more, as the next frame would draw them. The ones left out must be
    // remembered as such, or the atlas would be rebuilt every frame without ever fitting them.
    for (float s : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 120.0f}) atlas.face(s, "a");
    EXPECT_FALSE(atlas.wantsRebuild()) << "sizes left out for room are drawn scaled, not asked for each frame";
    EXPECT_TRUE(atlas.has(U'\u4E00'));
}

// Signs the interface font lacks (the lira sign of the Turkish money texts, a few more) come from the
// fallback, at every size baked; what the interface font has keeps its own glyph.
TEST(FontAtlas, SignsTheFontLacksComeFromTheFallbackAtEveryBakedSize) {
    FontAtlas atlas(kFont, ascii(), 20);
    // The fallback has to load too, otherwise the lira checks below would fail for a reason that
    // has nothing to do with sizes.
    ASSERT_EQ(atlas.fallbackFault(), "");
    const std::string lira = "\xE2\x82\xBA", cat = "\xE7\x8C\xAB";
    // Each text mixes digits, the lira sign from the fallback and a character the interface font
    // has, so both fonts take part at all four sizes.
    for (float s : {14.0f, 20.0f, 28.0f, 46.0f}) atlas.face(s, "120 " + lira + " " + cat);
    atlas.rebuild();
    ASSERT_EQ(atlas.bakedSizes(), (std::vector<float>{14, 20, 28, 46}));
    EXPECT_TRUE(atlas.has(U'\u20BA'));
    EXPECT_TRUE(atlas.has(U'\u732B'));
    // Starts at 0, so even the smallest size has to show some ink.
    long last = 0;
    for (float s : atlas.bakedSizes()) {
        // The digit gives the height to expect, within 15 percent of the size, about 2 pixels at
        // 14. The box is what a missing character looks like, so ink equal to the box's would
        // suggest that the sign was not found.
        const FontAtlas::GlyphLook sign = atlas.look(U'\u20BA', s), nine = atlas.look(U'9', s), box = atlas.look(U'\uFFFD', s);
        // A glyph of the font's own size: about as tall as a digit, and not the box's picture.
        EXPECT_NEAR(sign.height, nine.height, s * 0.15f) << s;
        EXPECT_GT(box.ink, 0) << s;
        EXPECT_NE(sign.ink, box.ink) << s;
        EXPECT_GT(sign.ink, last) << "a larger size has more ink: " << s;
        last = sign.ink;
    }
    EXPECT_GT(atlas.look(U'\u732B', 20).ink, 0);
    // look does not fall back to a nearby size as face does: 14 is baked, but 15 gives an empty
    // result.
    EXPECT_EQ(atlas.look(U'\u20BA', 15).ink, 0) << "no glyph at a size not baked";
}

TEST(FontAtlas, AMissingOrBrokenFallbackIsOneNoteAndTheFontStillWorks) {
    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "bl_font_atlas_broken_fallback.ttf";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before an atlas opens the file.
    std::ofstream(broken) << "not a font either";
    // Two ways to fail: a path where there is no file, and a file that exists but does not hold a
    // font.
    for (const std::filesystem::path& file : {std::filesystem::path("/nonexistent/fallback.ttf"), broken}) {
        FontAtlas atlas(kFont, ascii(), 20, file);
        atlas.add("\xE2\x82\xBA\xE7\x8C\xAB");
        atlas.rebuild();
        EXPECT_EQ(atlas.fault(), "") << "the interface font is fine";
        // The fallback's fault is kept apart from the font's own and names the file concerned.
        EXPECT_NE(atlas.fallbackFault().find(file.string()), std::string::npos) << atlas.fallbackFault();
        EXPECT_TRUE(atlas.has(U'K'));
        EXPECT_TRUE(atlas.has(U'\u732B'));
        // Only the fallback could supply this sign; the cat above comes from the interface font
        // and is unaffected.
        EXPECT_FALSE(atlas.has(U'\u20BA'));
    }
    std::filesystem::remove(broken);
}

TEST(FontAtlas, AMissingOrBrokenFontFileFallsBackToTheBuiltInFont) {
    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "bl_font_atlas_broken.ttf";
    std::ofstream(broken) << "not a font at all";
    for (const std::filesystem::path& file : {std::filesystem::path("/nonexistent/font.ttf"), broken}) {
        FontAtlas atlas(file, ascii(), 20);
        EXPECT_NE(atlas.fault().find(file.string()), std::string::npos) << "the fault names the file: " << atlas.fault();
        // Even with the font file unusable, face must return a font that can be drawn with, at the
        // 28 asked for, although only 20 was requested at construction.
        const FontAtlas::Face face = atlas.face(28, "Kafe \xE7\x8C\xAB");
        EXPECT_NE(face.font, nullptr);
        EXPECT_EQ(face.size, 28);
        EXPECT_TRUE(atlas.has(U'K'));
        atlas.rebuild();
        // The text above asked for this character, but a rebuild cannot supply it without the font
        // file, while ASCII stays available.
        EXPECT_FALSE(atlas.has(U'\u732B'));
        EXPECT_TRUE(atlas.has(U'K'));
    }
    std::filesystem::remove(broken);
}

} // namespace
} // namespace bl
