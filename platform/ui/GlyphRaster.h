#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bl {

// Glyphs of a font file thresholded into a coarse grid of cells, for text built from blocks (a
// sign of boxes) rather than drawn: the glyph is rendered at one pixel per cell and a cell is lit
// where the glyph covers most of it. Needs no window or display.
class GlyphRaster {
public:
    // A glyph's cells: `rows` strings of `columns` characters, '#' lit. The rows span the font's
    // line (ascender at the top), the columns the glyph's advance.
    struct Grid {
        int columns = 0, rows = 0;
        std::vector<std::string> cells;
        bool empty() const { return cells.empty(); }
    };

    // Opens the font file (a .ttf, or the first face of a .ttc); when it cannot, `fault` says why
    // and every glyph is missing.
    explicit GlyphRaster(const std::filesystem::path& fontFile);
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster&) = delete;
    GlyphRaster& operator=(const GlyphRaster&) = delete;

    const std::string& fault() const { return fault_; }
    // True when the font has a glyph for `c`.
    bool has(char32_t c) const;
    // The glyph of `c` in a grid `rows` cells tall (its em is `rows` cells); empty when the font
    // lacks it or `rows` is not positive.
    Grid grid(char32_t c, int rows) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
    std::string fault_;
};

} // namespace bl
