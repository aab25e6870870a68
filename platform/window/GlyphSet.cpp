/*
 * Collects the characters a font atlas needs and hands them over as 16-bit ranges. Text enters
 * through decode, or through the escape scan for JSON files, and is appended to one list.
 * normalise then sorts that list, drops repeats and rebuilds the ASCII table; lookups and ranges
 * rely on this, so each path that appends must end with it.
 */
#include "platform/window/GlyphSet.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bl {
namespace {

// One bad digit turns the whole value into U+FFFD, so a malformed escape does not stop the scan.
char32_t hexValue(std::string_view s) {
    char32_t v = 0;
    for (char c : s) {
        v <<= 4;
        if (c >= '0' && c <= '9') v |= static_cast<char32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') v |= static_cast<char32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= static_cast<char32_t>(c - 'A' + 10);
        else return U'\uFFFD';
    }
    return v;
}

} // namespace

// Everything outside a JSON string is ASCII, which the set holds anyway, so the file's characters
// are its UTF-8 text plus the \uXXXX escapes inside strings: one pass, no parse (scene files are big).
GlyphSet GlyphSet::fromJsonFolders(const std::vector<std::filesystem::path>& folders) {
    GlyphSet set;
    set.addAscii();
    for (const auto& folder : folders) {
        std::error_code ec;
        // A folder that does not exist is skipped without error, and subfolders are not entered.
        if (!std::filesystem::is_directory(folder, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            if (!in) throw std::runtime_error(entry.path().string() + ": cannot be read");
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            // Appended unsorted and with repeats; the single normalise after the last file costs
            // far less than one per character.
            for (char32_t c : decode(text))
                if (c >= 0x80) set.codePoints_.push_back(c);
            for (std::size_t i = text.find("\\u"); i != std::string::npos; i = text.find("\\u", i + 2)) {
                // An escaped backslash before the 'u' makes it plain text.
                std::size_t slashes = 0;
                while (slashes < i && text[i - 1 - slashes] == '\\') ++slashes;
                if (slashes % 2 == 1 || i + 6 > text.size()) continue;
                char32_t c = hexValue(std::string_view(text).substr(i + 2, 4));
                if (c >= 0xD800 && c < 0xDC00 && i + 12 <= text.size() && text.compare(i + 6, 2, "\\u") == 0) {
                    const char32_t low = hexValue(std::string_view(text).substr(i + 8, 4));
                    // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    if (low >= 0xDC00 && low < 0xE000) c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                }
                if (c >= 0x20) set.codePoints_.push_back(c);
            }
        }
    }
    set.normalise();
    return set;
}

void GlyphSet::addAscii() {
    for (char32_t c = 0x20; c < 0x7F; ++c) codePoints_.push_back(c);
    normalise();
}

void GlyphSet::addUtf8(std::string_view text) {
    for (char32_t c : decode(text))
        if (c >= 0x20) codePoints_.push_back(c);
    normalise();
}

bool GlyphSet::addNew(std::string_view text) {
    // Works on bytes without decoding. Control characters count as held, since they are never
    // added; a byte of 0x80 or more fails the test and sends the text down the slower path.
    const bool held = std::all_of(text.begin(), text.end(), [this](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || (b < 0x80 && ascii_[b]);
    });
    if (held) return false;
    bool added = false;
    for (char32_t c : decode(text))
        if (c >= 0x20 && !contains(c)) {
            codePoints_.push_back(c);
            added = true;
        }
    // Also merges a new character that the text holds more than once.
    if (added) normalise();
    return added;
}

bool GlyphSet::contains(char32_t c) const { return std::binary_search(codePoints_.begin(), codePoints_.end(), c); }

void GlyphSet::normalise() {
    std::sort(codePoints_.begin(), codePoints_.end());
    codePoints_.erase(std::unique(codePoints_.begin(), codePoints_.end()), codePoints_.end());
    ascii_.reset();
    for (char32_t c : codePoints_) {
        // The list is sorted, so no ASCII follows; stopping here also keeps the index inside the
        // 128 bits.
        if (c >= 0x80) break;
        ascii_.set(c);
    }
}

std::vector<unsigned short> GlyphSet::ranges() const {
    // The atlas keys glyphs by 16-bit code points; characters beyond the first plane are left out,
    // and so is U+FFFD, which the atlas fills with its own box for characters it has no glyph for.
    constexpr char32_t box = 0xFFFD;
    std::vector<unsigned short> out;
    for (std::size_t i = 0; i < codePoints_.size();) {
        const char32_t first = codePoints_[i];
        if (first > 0xFFFF) break;
        if (first == box) {
            ++i;
            continue;
        }
        char32_t last = first;
        // Extends the run while code points are consecutive: A, B, C, E become the pairs 41-43 and
        // 45-45 (hex).
        while (i + 1 < codePoints_.size() && codePoints_[i + 1] == last + 1 && codePoints_[i + 1] <= 0xFFFF && codePoints_[i + 1] != box)
            last = codePoints_[++i];
        ++i;
        out.push_back(static_cast<unsigned short>(first));
        out.push_back(static_cast<unsigned short>(last));
    }
    // Zero can mark the end because no character below 0x20 enters the set.
    out.push_back(0);
    return out;
}

std::u32string GlyphSet::decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro
            // sign.
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips just the lead byte, so the byte that broke the sequence is read afresh: E2 41
            // 42 gives U+FFFD, A, B.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace bl
