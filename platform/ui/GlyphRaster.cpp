/*
 * Draws one character of a font file as rows of text cells, '#' for lit and a space for dark, from
 * a bitmap FreeType renders at the wanted height. If the constructor cannot open a scalable font
 * it leaves a message in fault_ and no face, and then has() answers false and grid() stays empty.
 */
#include "platform/ui/GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace bl {
namespace {
constexpr int kMaxRows = 256;       // larger grids are refused: a sign never needs them
constexpr unsigned char kLit = 102; // coverage (of 255) from which a cell is lit: 0.4
} // namespace

struct GlyphRaster::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face must go first, since closing the library also frees the faces made from it.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

GlyphRaster::GlyphRaster(const std::filesystem::path& fontFile) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0) {
        face_->library = nullptr;
        fault_ = "the font library cannot start";
        return;
    }
    if (FT_New_Face(face_->library, fontFile.c_str(), 0, &face_->face) != 0) {
        face_->face = nullptr;
        fault_ = fontFile.string() + ": not a font file that can be read";
        return;
    }
    if (!FT_IS_SCALABLE(face_->face)) {
        FT_Done_Face(face_->face);
        face_->face = nullptr;
        fault_ = fontFile.string() + ": not a scalable font";
    }
}

GlyphRaster::~GlyphRaster() = default;

bool GlyphRaster::has(char32_t c) const { return face_->face && FT_Get_Char_Index(face_->face, c) != 0; }

GlyphRaster::Grid GlyphRaster::grid(char32_t c, int rows) const {
    Grid out;
    if (!has(c) || rows <= 0 || rows > kMaxRows) return out;
    FT_Face f = face_->face;
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(rows)) != 0) return out;
    // Light hinting snaps horizontal strokes to whole cells, so thin strokes stay one cell, not a smear.
    if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
    const FT_GlyphSlot g = f->glyph;
    const FT_Bitmap& bitmap = g->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;

    // The baseline sits where the font's ascender and descender share the rows.
    const double line = static_cast<double>(f->ascender - f->descender);
    // The descender is normally negative, so the difference is the full line height. With ascender
    // 1800, descender -600 and 12 rows, the baseline falls at 12 * 1800 / 2400 = 9.
    const int baseline = line > 0 ? static_cast<int>(std::lround(rows * f->ascender / line)) : rows;
    // The advance is in 64ths of a pixel, and adding 32 rounds to the nearest: 360 gives 392 >> 6
    // = 6.
    const int advance = static_cast<int>((g->advance.x + 32) >> 6);
    out.rows = rows;
    // Ink reaching past the advance widens the grid, and a character with no advance still gets
    // one column.
    out.columns = std::max({advance, 1, static_cast<int>(g->bitmap_left + static_cast<int>(bitmap.width))});
    out.cells.assign(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(out.columns), ' '));
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        const int row = baseline - g->bitmap_top + y;
        // Ink above or below the grid is cut off, as it would index outside the cells.
        if (row < 0 || row >= rows) continue;
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const int column = g->bitmap_left + x;
            if (column < 0 || column >= out.columns) continue;
            if (src[x] >= kLit) out.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '#';
        }
    }
    return out;
}

} // namespace bl
