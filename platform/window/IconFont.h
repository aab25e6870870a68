#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;
struct ImVec2;

namespace bl {

// An icon font: a TrueType file whose glyphs are pictures, each known by a name through a list of
// code points. Glyphs are rasterised into the interface's font atlas and drawn sized to a rect.
class IconFont {
public:
    struct Files {
        std::filesystem::path font;       // the .ttf
        std::filesystem::path codepoints; // "name": hex lines (the packaged Sass map) or "name hex" lines
        // Where the distribution's Material Icons package puts them.
        static Files installed();
    };

    // Checks the font file and reads the code point list; an empty string, or what is wrong with the
    // file that `faulty` then names.
    std::string load(const Files& files, std::filesystem::path* faulty = nullptr);
    // As load, from the list's text alone (the font file is not read).
    std::string parseCodepoints(std::string_view text);

    bool loaded() const { return !codepoints_.empty(); }
    std::size_t size() const { return codepoints_.size(); }
    // The code point of an icon name, if the font has it.
    std::optional<char32_t> codepoint(std::string_view name) const;

    // Adds the font to `atlas` with just the glyphs of `names` (unknown names are skipped), before the
    // atlas is built. The atlas keeps a pointer to the glyph ranges this object owns.
    void addTo(ImFontAtlas& atlas, const std::vector<std::string>& names, float pixels);
    // Draws the glyph of `cp` filling the largest square centred in (min, max), in `colour`;
    // false when the atlas has no such glyph.
    bool draw(ImDrawList& dl, char32_t cp, const ImVec2& min, const ImVec2& max, unsigned colour) const;

private:
    Files files_;
    std::map<std::string, char32_t, std::less<>> codepoints_;
    std::vector<unsigned short> ranges_;
    ImFont* font_ = nullptr;
};

} // namespace bl
