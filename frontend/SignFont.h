#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// Block letters for the cafe's sign: each glyph is 5 x 7 cells, given as the few rectangles that
// cover its lit cells, so a letter is drawn with a handful of boxes. Latin and Cyrillic letters,
// digits and a little punctuation; lower case is drawn as upper case and accented Latin letters as
// their base letter. Other characters (Chinese among them) have no glyph.
class SignFont {
public:
    static constexpr int columns = 5, rows = 7;

    // A run of lit cells: column and row of its top left cell (row 0 at the top), its size in cells.
    struct Block {
        int column = 0, row = 0, width = 1, height = 1;
        bool operator==(const Block&) const = default;
    };

    // The text as the sign writes it: upper case, accents dropped, characters without a glyph left
    // out, runs of spaces made one, no space at either end.
    static std::string signText(std::string_view utf8);
    // The same, one glyph (or space) per character.
    static std::u32string glyphs(std::string_view utf8);
    // The blocks of one glyph; empty for a space.
    static std::vector<Block> blocks(char32_t c);
    // The cell pattern of one glyph: `rows` strings of `columns` characters, '#' lit; empty when
    // there is no glyph.
    static std::vector<std::string_view> cells(char32_t c);
};

} // namespace bl
