#pragma once
#include <bitset>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// The characters a font atlas must hold: printable ASCII plus every character of every string (keys
// too) in the JSON files of the given folders, so that no text the game can show lacks a glyph.
class GlyphSet {
public:
    // Throws std::runtime_error naming the file when one cannot be read.
    static GlyphSet fromJsonFolders(const std::vector<std::filesystem::path>& folders);
    void addAscii();
    void addUtf8(std::string_view text);
    // Adds the characters of `text` not yet held; true when any was new. Cheap when none is (ASCII
    // is looked up in a table), so it suits text checked every frame.
    bool addNew(std::string_view text);

    // Sorted, without repeats.
    const std::u32string& codePoints() const { return codePoints_; }
    bool contains(char32_t c) const;
    // Inclusive ranges, zero-terminated, in the form the font atlas takes (each range [first, last]):
    // the first plane only, without U+FFFD (the atlas's own box).
    std::vector<unsigned short> ranges() const;

    // Decodes UTF-8; a malformed byte reads as U+FFFD.
    static std::u32string decode(std::string_view utf8);

private:
    void add(char32_t c);
    void normalise();
    std::u32string codePoints_;
    std::bitset<128> ascii_; // which ASCII characters codePoints_ holds
};

} // namespace bl
