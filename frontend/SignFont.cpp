/*
 * Turns UTF-8 text into the characters a block-letter sign can write, and each of those into
 * rectangles of lit cells. Text goes through nextCodePoint, which decodes it, then signChar, which
 * maps a code point to a table entry, a space or 0; glyphs joins the results and tidies the
 * spaces, and signText encodes them as UTF-8 again. Lookups in cells and blocks are exact, so they
 * expect characters as glyphs wrote them. The tables are constant and nothing is kept between
 * calls.
 */
#include "frontend/SignFont.h"

#include <array>
#include <utility>

namespace bl {
namespace {

// The array fixes the number of rows but not their length: each must be written five characters
// wide, as cover takes the pattern's width from the first row.
struct Glyph {
    char32_t c;
    std::array<std::string_view, SignFont::rows> cells;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ### "}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {'&', {" ##  ", "#  # ", "# #  ", " #   ", "# # #", "#  # ", " ## #"}},
    {'\'', {"  #  ", "  #  ", "     ", "     ", "     ", "     ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'#', {" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "}},
    {'$', {"  #  ", " ####", "# #  ", " ### ", "  # #", "#### ", "  #  "}},
    {'@', {" ### ", "#   #", "# ###", "# # #", "# ###", "#    ", " ####"}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    // Cyrillic letters whose shape no Latin letter has; the others are written with the Latin ones.
    {U'Б', {"#####", "#    ", "#    ", "#### ", "#   #", "#   #", "#### "}},
    {U'Г', {"#####", "#    ", "#    ", "#    ", "#    ", "#    ", "#    "}},
    {U'Д', {" ### ", " #  #", " #  #", " #  #", " #  #", "#####", "#   #"}},
    {U'Ж', {"# # #", "# # #", " ### ", "  #  ", " ### ", "# # #", "# # #"}},
    {U'З', {" ### ", "#   #", "    #", "  ## ", "    #", "#   #", " ### "}},
    {U'И', {"#   #", "#   #", "#  ##", "# # #", "##  #", "#   #", "#   #"}},
    {U'Й', {" # # ", "#   #", "#  ##", "# # #", "##  #", "#   #", "#   #"}},
    {U'Л', {"  ###", " #  #", " #  #", " #  #", " #  #", " #  #", "#   #"}},
    {U'П', {"#####", "#   #", "#   #", "#   #", "#   #", "#   #", "#   #"}},
    {U'У', {"#   #", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {U'Ф', {"  #  ", " ### ", "# # #", "# # #", " ### ", "  #  ", "  #  "}},
    {U'Ц', {"#  # ", "#  # ", "#  # ", "#  # ", "#  # ", "#####", "    #"}},
    {U'Ч', {"#   #", "#   #", "#   #", " ####", "    #", "    #", "    #"}},
    {U'Ш', {"#   #", "#   #", "# # #", "# # #", "# # #", "# # #", "#####"}},
    {U'Щ', {"# # #", "# # #", "# # #", "# # #", "# # #", "#####", "    #"}},
    {U'Ъ', {"##   ", " #   ", " #   ", " ### ", " #  #", " #  #", " ### "}},
    {U'Ы', {"#   #", "#   #", "#   #", "##  #", "# # #", "# # #", "##  #"}},
    {U'Ь', {"#    ", "#    ", "#    ", "#### ", "#   #", "#   #", "#### "}},
    {U'Э', {" ### ", "#   #", "    #", "  ###", "    #", "#   #", " ### "}},
    {U'Ю', {"#  # ", "# # #", "# # #", "### #", "# # #", "# # #", "#  # "}},
    {U'Я', {" ####", "#   #", "#   #", " ####", "  # #", " #  #", "#   #"}},
};
// clang-format on

// Accented Latin letters (and the dotless i) by their base letter.
constexpr std::pair<char32_t, char> kFolds[] = {
    {U'À', 'A'}, {U'Á', 'A'}, {U'Â', 'A'}, {U'Ã', 'A'}, {U'Ä', 'A'}, {U'Å', 'A'}, {U'Ą', 'A'}, {U'Ç', 'C'},
    {U'Ć', 'C'}, {U'È', 'E'}, {U'É', 'E'}, {U'Ê', 'E'}, {U'Ë', 'E'}, {U'Ę', 'E'}, {U'Ğ', 'G'}, {U'Ì', 'I'},
    {U'Í', 'I'}, {U'Î', 'I'}, {U'Ï', 'I'}, {U'İ', 'I'}, {U'ı', 'I'}, {U'Ł', 'L'}, {U'Ñ', 'N'}, {U'Ń', 'N'},
    {U'Ò', 'O'}, {U'Ó', 'O'}, {U'Ô', 'O'}, {U'Õ', 'O'}, {U'Ö', 'O'}, {U'Ø', 'O'}, {U'Ś', 'S'}, {U'Ş', 'S'},
    {U'Ù', 'U'}, {U'Ú', 'U'}, {U'Û', 'U'}, {U'Ü', 'U'}, {U'Ý', 'Y'}, {U'Ź', 'Z'}, {U'Ż', 'Z'},
    {U'Œ', 'O'}, {U'Æ', 'A'},
};

// Cyrillic capitals written with the Latin letter of the same shape.
constexpr std::pair<char32_t, char> kCyrillicAsLatin[] = {
    {U'А', 'A'}, {U'В', 'B'}, {U'Е', 'E'}, {U'Ё', 'E'}, {U'К', 'K'}, {U'М', 'M'},
    {U'Н', 'H'}, {U'О', 'O'}, {U'Р', 'P'}, {U'С', 'C'}, {U'Т', 'T'}, {U'Х', 'X'},
};

// Compares exactly, so 'a' and a space both give null. The pointer is into the constant table and
// stays valid.
const Glyph* glyphOf(char32_t c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// One code point from UTF-8 at `i` (advanced past it); U+FFFD for a malformed byte.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: 0xD0 >> 5 is 6, so one. A stray
    // continuation byte such as 0x91 matches no case and gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // The sequence's last byte is at i + extra, so one cut off by the end of the text is caught
    // before anything is read past it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three following bytes. For 0xD0 0x91 that leaves 0x10, and the loop makes it 0x10 << 6 |
    // 0x11 = 0x411, the letter Б.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // A byte that isn't 10xxxxxx breaks the sequence. Stepping past the lead byte alone keeps
        // a good character that follows: 0xD0 then 'A' gives U+FFFD and then A.
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

// The glyph a code point is written with; 0 for none (a space stays a space).
char32_t signChar(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    // No return here, as the capital may still have to become a Latin letter below: 'в' turns into
    // 'В' and then into Latin B, while 'ж' stops at 'Ж', which has a glyph of its own.
    if (c >= U'а' && c <= U'я') c = c - U'а' + U'А'; // Cyrillic lower case
    if (c == U'ё') c = U'Ё';
    // These capitals have no entry in kGlyphs; without this step they would fall through to the 0
    // at the end.
    for (const auto& [from, to] : kCyrillicAsLatin)
        if (c == from) return static_cast<char32_t>(to);
    if (c == U' ' || c == U'\t') return U' ';
    if (glyphOf(c)) return c;
    // Lower-case accented letters sit 0x20 (Latin-1) or 1 (Latin Extended-A) above their capitals.
    for (const auto& [from, to] : kFolds)
        if (c == from || (from >= 0xC0 && from < 0xDF && c == from + 0x20) || (from >= 0x100 && c == from + 1))
            return static_cast<char32_t>(to);
    // By the rule above, é (0xE9) is É (0xC9) + 0x20 and folds to E, and ą (0x105) is one above Ą.
    // What matches nothing, line breaks included, ends here.
    return 0;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// The loop has no step of its own because nextCodePoint moves i by at least one byte, on malformed
// input too.
std::u32string SignFont::glyphs(std::string_view utf8, const Drawable& drawable) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, i);
        if (code == U'ß') {
            out += U"SS";
            continue;
        }
        const char32_t c = signChar(code);
        if (c == U' ') {
            // A space is added only after a character that isn't one, which drops leading spaces
            // and joins runs; at most one is left at the end to remove.
            if (!out.empty() && out.back() != U' ') out += U' ';
        } else if (c) {
            out += c;
        } else if (code != 0xFFFD && code >= 0x20 && drawable && drawable(code)) {
            // Kept as it came, since the mapping found nothing for it. Malformed bytes and control
            // characters are dropped without asking drawable, and an empty drawable counts as a
            // no.
            out += code;
        }
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

std::string SignFont::signText(std::string_view utf8, const Drawable& drawable) {
    std::string out;
    for (char32_t c : glyphs(utf8, drawable)) appendUtf8(out, c);
    return out;
}

bool SignFont::hasGlyph(char32_t c) { return glyphOf(c) != nullptr; }

// The views point at string literals in the table, so they stay valid after the call.
std::vector<std::string_view> SignFont::cells(char32_t c) {
    const Glyph* g = glyphOf(c);
    if (!g) return {};
    return {g->cells.begin(), g->cells.end()};
}

std::vector<SignFont::Block> SignFont::blocks(char32_t c) {
    const Glyph* g = glyphOf(c);
    if (!g) return {};
    return cover({g->cells.begin(), g->cells.end()});
}

// A greedy scan row by row, so blocks come out in the order of their top left cells. E gives the
// top bar {0, 0, 5, 1}, the stem {0, 1, 1, 6}, the middle bar {1, 3, 3, 1} and the bottom bar {1,
// 6, 4, 1}; the last two start at column 1 because the stem has already taken column 0.
std::vector<SignFont::Block> SignFont::cover(const std::vector<std::string>& cells) {
    const int h = static_cast<int>(cells.size());
    const int w = h ? static_cast<int>(cells.front().size()) : 0;
    std::vector<std::vector<bool>> used(static_cast<std::size_t>(h), std::vector<bool>(static_cast<std::size_t>(w)));
    // Free means lit and not yet in a block. The row's own length is checked too, so a row shorter
    // than the first reads as dark past its end.
    auto free = [&](int x, int y) {
        const auto& row = cells[static_cast<std::size_t>(y)];
        return x < static_cast<int>(row.size()) && row[static_cast<std::size_t>(x)] == '#' &&
               !used[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    std::vector<Block> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!free(x, y)) continue;
            int bw = 1;
            while (x + bw < w && free(x + bw, y)) ++bw;
            int bh = 1;
            // The next row is added only if all bw cells under the run are free; one dark or used
            // cell ends the block, whose width never shrinks.
            for (;; ++bh) {
                if (y + bh >= h) break;
                bool whole = true;
                for (int k = 0; k < bw; ++k) whole = whole && free(x + k, y + bh);
                if (!whole) break;
            }
            for (int dy = 0; dy < bh; ++dy)
                for (int dx = 0; dx < bw; ++dx) used[static_cast<std::size_t>(y + dy)][static_cast<std::size_t>(x + dx)] = true;
            out.push_back({x, y, bw, bh});
        }
    return out;
}

} // namespace bl
