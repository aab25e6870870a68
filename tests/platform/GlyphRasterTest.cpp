// A font's glyphs thresholded to cells: strokes land where the glyph draws them, a missing glyph or
// font file gives no cells, and no display is needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui/FontFiles.h"
#include "platform/ui/GlyphRaster.h"

namespace bl {
namespace {

// Counts lit cells in a half-open box, with x1 and y1 outside it. Indices aren't checked against
// the grid, so a caller must keep the box within g.rows and g.columns; that is why the size checks
// come first.
int litIn(const GlyphRaster::Grid& g, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += g.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
    return n;
}

// Bars around each row keep blank edge cells visible in a failure message.
std::string picture(const GlyphRaster::Grid& g) {
    std::string s;
    for (const std::string& row : g.cells) s += "|" + row + "|\n";
    return s;
}

TEST(GlyphRaster, AnIdeographFillsASquareGridWithItsStrokes) {
    GlyphRaster raster(FontFiles::interface);
    ASSERT_EQ(raster.fault(), "");
    struct Case {
        char32_t c;
        int rows;
    } cases[] = {{U'\u53E3', 16}, {U'\u53E3', 24}, {U'\u4E00', 16}, {U'\u7F51', 16}};
    for (const Case& k : cases) {
        const GlyphRaster::Grid g = raster.grid(k.c, k.rows);
        ASSERT_EQ(g.rows, k.rows);
        ASSERT_EQ(g.cells.size(), static_cast<std::size_t>(k.rows));
        EXPECT_EQ(g.columns, k.rows) << "an ideograph is as wide as it is tall";
        for (const std::string& row : g.cells) EXPECT_EQ(row.size(), static_cast<std::size_t>(g.columns));
        // The bound is low because 一 is a single stroke: at 16 rows it asks for at least 9 lit
        // cells.
        EXPECT_GT(litIn(g, 0, 0, g.columns, g.rows), k.rows / 2) << picture(g);
    }
    // 口: a closed square, hollow in the middle. 一: one stroke across the middle, nothing above or below.
    const GlyphRaster::Grid mouth = raster.grid(U'\u53E3', 16);
    // Columns 6 to 9 of rows 6 to 9, the 16 cells at the centre.
    EXPECT_EQ(litIn(mouth, 6, 6, 10, 10), 0) << picture(mouth);
    EXPECT_GT(litIn(mouth, 0, 0, 5, 16), 5) << "left side\n" << picture(mouth);
    EXPECT_GT(litIn(mouth, 11, 0, 16, 16), 5) << "right side\n" << picture(mouth);
    const GlyphRaster::Grid one = raster.grid(U'\u4E00', 16);
    // The stroke must light at least 11 of the 80 cells in rows 5 to 9. Rows 0 to 4 and 11 to 15
    // must be blank, while row 10 is left unchecked.
    EXPECT_GT(litIn(one, 0, 5, 16, 10), 10) << picture(one);
    EXPECT_EQ(litIn(one, 0, 0, 16, 5), 0) << picture(one);
    EXPECT_EQ(litIn(one, 0, 11, 16, 16), 0) << picture(one);
    EXPECT_NE(raster.grid(U'\u9451', 16).cells, raster.grid(U'\u732B', 16).cells) << "鑫 and 猫 differ";
}

TEST(GlyphRaster, NoCellsForAMissingGlyphABadSizeOrAFontThatCannotBeRead) {
    GlyphRaster raster(FontFiles::interface);
    EXPECT_TRUE(raster.has(U'A'));
    EXPECT_FALSE(raster.has(U'\u1200')) << "Ethiopic is not in the font";
    EXPECT_TRUE(raster.grid(U'\u1200', 16).empty());
    EXPECT_TRUE(raster.grid(U'A', 0).empty());
    EXPECT_TRUE(raster.grid(U'A', -3).empty());
    EXPECT_FALSE(raster.grid(U'A', 7).empty());

    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "bl_glyph_raster_broken.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // raster opens the file.
    std::ofstream(broken) << "not a font";
    for (const std::filesystem::path& file : {std::filesystem::path("/nonexistent/font.ttc"), broken}) {
        GlyphRaster bad(file);
        EXPECT_NE(bad.fault().find(file.string()), std::string::npos) << bad.fault();
        EXPECT_FALSE(bad.has(U'A'));
        EXPECT_TRUE(bad.grid(U'A', 16).empty());
    }
    // Each raster of the loop is gone by now, so none still refers to the file.
    std::filesystem::remove(broken);
}

} // namespace
} // namespace bl
