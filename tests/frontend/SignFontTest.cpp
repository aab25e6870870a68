// The sign's block letters: what the sign writes of a typed name, and the boxes of each glyph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/SignFont.h"

namespace bl {
namespace {

// Compares the sign's text with a table of typed names, then tests each glyph by painting its
// blocks onto a grid and comparing that grid with the glyph's rows of cells. The cells and the
// blocks are two views of one letter, so a gap or an overlap in the blocks shows up as a wrong
// count in some cell.
TEST(SignFont, WritesNamesInUpperCaseWithoutAccentsOrCharactersItCannotDraw) {
    struct Case {
        std::string typed, written;
    };
    // Spaces at the ends go and runs of them shrink to one. Ё loses its dots and Ф and Л stay
    // Cyrillic, while ß grows to two letters, so the result can be longer than what was typed. A
    // name with nothing drawable gives an empty text, and a cut-off UTF-8 byte is dropped.
    for (const Case& c : std::vector<Case>{{"Night Owl", "NIGHT OWL"},
                                           {"  net   cafe 24 ", "NET CAFE 24"},
                                           {"Café Ünal", "CAFE UNAL"},
                                           {"Kawiarnia Żółw", "KAWIARNIA ZOLW"},
                                           {"Işık & Şeker", "ISIK & SEKER"},
                                           {"Кафе Ёлка", "KAФE EЛKA"},
                                           {"Кафе Bit", "KAФE BIT"},
                                           {"网吧", ""},
                                           {"Straße", "STRASSE"},
                                           {"Bad\xC3", "BAD"},
                                           {"Rock'n'Roll!", "ROCK'N'ROLL!"}})
        EXPECT_EQ(SignFont::signText(c.typed), c.written) << c.typed;
}

// Every glyph's blocks cover exactly its lit cells, each cell once, inside the 5 x 7 grid.
TEST(SignFont, TheBlocksOfEveryGlyphCoverItsLitCellsOnce) {
    const std::u32string all = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789&'-.,!?+#$@:БГДЖЗИЙЛПУФЦЧШЩЪЫЬЭЮЯ";
    for (char32_t c : all) {
        const auto cells = SignFont::cells(c);
        // Must stop the test here, as the rows are indexed below.
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(SignFont::rows)) << static_cast<unsigned>(c);
        std::vector<std::vector<int>> cover(SignFont::rows, std::vector<int>(SignFont::columns, 0));
        const auto blocks = SignFont::blocks(c);
        for (const auto& b : blocks) {
            // These four bounds are asserted, since a block outside the grid would write past the
            // end of cover.
            ASSERT_GE(b.column, 0) << static_cast<unsigned>(c);
            ASSERT_GE(b.row, 0) << static_cast<unsigned>(c);
            ASSERT_LE(b.column + b.width, SignFont::columns) << static_cast<unsigned>(c);
            ASSERT_LE(b.row + b.height, SignFont::rows) << static_cast<unsigned>(c);
            for (int y = b.row; y < b.row + b.height; ++y)
                for (int x = b.column; x < b.column + b.width; ++x) ++cover[y][x];
        }
        int lit = 0;
        for (int y = 0; y < SignFont::rows; ++y)
            for (int x = 0; x < SignFont::columns; ++x) {
                const bool on = cells[y][x] == '#';
                lit += on;
                // A count of 0 on a lit cell is a gap, and 2 is an overlap of two blocks.
                EXPECT_EQ(cover[y][x], on ? 1 : 0) << static_cast<unsigned>(c) << " at " << x << "," << y;
            }
        // A blank glyph without blocks would pass the comparison above.
        EXPECT_GT(lit, 0) << static_cast<unsigned>(c);
        // At most one block per lit cell: 12 lit cells allow 12 blocks. Blocks of no size cover
        // nothing and would be caught here.
        EXPECT_LT(blocks.size(), static_cast<std::size_t>(lit) + 1) << static_cast<unsigned>(c);
    }
    EXPECT_TRUE(SignFont::blocks(' ').empty());
    EXPECT_TRUE(SignFont::cells('~').empty());
}

} // namespace
} // namespace bl
