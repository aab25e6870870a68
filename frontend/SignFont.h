#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// Block letters for the cafe's sign: each glyph is 5 x 7 cells, given as the few rectangles that
// cover its lit cells, so a letter is drawn with a handful of boxes. Latin and Cyrillic letters,
// digits and a little punctuation; lower case is drawn as upper case and accented Latin letters as
// their base letter. Other characters (Chinese among them) have no glyph here: the sign may keep
// them when it can draw them otherwise (from a font's outline, thresholded to cells).
class SignFont {
public:
    static constexpr int columns = 5, rows = 7;

    // A run of lit cells: column and row of its top left cell (row 0 at the top), its size in cells.
    struct Block {
        int column = 0, row = 0, width = 1, height = 1;
        bool operator==(const Block&) const = default;
    };

    // Whether a character without a glyph here can be drawn all the same.
    using Drawable = std::function<bool(char32_t)>;

    // The text as the sign writes it: upper case, accents dropped, characters without a glyph left
    // out (unless `drawable` says yes), runs of spaces made one, no space at either end.
    static std::string signText(std::string_view utf8, const Drawable& drawable = {});
    // The same, one glyph (or space) per character.
    static std::u32string glyphs(std::string_view utf8, const Drawable& drawable = {});
    // True when `c` (as `glyphs` writes it) has a glyph here.
    static bool hasGlyph(char32_t c);
    // The blocks of one glyph; empty for a space.
    static std::vector<Block> blocks(char32_t c);
    // The blocks that cover the lit ('#') cells of a pattern of rows of equal length, each cell once:
    // from each lit cell not yet covered, as far right as the row allows, then as far down as the
    // whole run allows.
    static std::vector<Block> cover(const std::vector<std::string>& cells);
    // The cell pattern of one glyph: `rows` strings of `columns` characters, '#' lit; empty when
    // there is no glyph.
    static std::vector<std::string_view> cells(char32_t c);
};

} // namespace bl
