/*
 * Maps icon names to code points and draws their glyphs from a shared ImGui atlas. Calls go in
 * order: load reads the name list and remembers the font path, addTo registers the wanted glyphs
 * before the atlas is built, and draw works once it is. The font pointer belongs to the atlas, so
 * a fresh atlas needs addTo again before the next draw.
 */
#include "platform/window/IconFont.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace bl {

IconFont::Files IconFont::Files::installed() {
    return {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
            "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"};
}

// Lines that do not fit either form are skipped, so comments and braces in the file do no harm.
// The result is gathered apart and moved in at the end: a text without a usable line returns a
// fault and leaves the earlier names in place.
std::string IconFont::parseCodepoints(std::string_view text) {
    // Each useful line holds a name and a hex code point: `"name": e8b8,` or `name e8b8`.
    std::map<std::string, char32_t, std::less<>> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        std::string name, hex;
        std::size_t i = 0;
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const bool quoted = i < line.size() && line[i] == '"';
        if (quoted) ++i;
        while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'))
            name += line[i++];
        if (quoted) {
            if (i >= line.size() || line[i] != '"') continue;
            ++i;
            if (i < line.size() && line[i] == ':') ++i;
        }
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && std::isxdigit(static_cast<unsigned char>(line[i]))) hex += line[i++];
        // The upper limit of six digits also keeps stoul below from overflowing.
        if (name.empty() || hex.size() < 4 || hex.size() > 6) continue;
        if (quoted && i < line.size() && line[i] == ',') ++i;
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i != line.size()) continue; // something else follows: not a code point line
        // A name listed twice keeps its last code point.
        found[name] = static_cast<char32_t>(std::stoul(hex, nullptr, 16));
    }
    if (found.empty()) return "no icon names with code points";
    codepoints_ = std::move(found);
    return {};
}

std::string IconFont::load(const Files& files, std::filesystem::path* faulty) {
    constexpr const char* kPackage = " (Debian package fonts-material-design-icons-iconfont)";
    const auto fail = [faulty](const std::filesystem::path& file, std::string message) {
        if (faulty) *faulty = file;
        return message;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(files.font, ec))
        return fail(files.font, std::string("missing: the icon font") + kPackage);
    std::ifstream in(files.codepoints, std::ios::binary);
    if (!in) return fail(files.codepoints, std::string("missing: the icon font's code points") + kPackage);
    std::stringstream text;
    text << in.rdbuf();
    if (std::string fault = parseCodepoints(text.str()); !fault.empty()) return fail(files.codepoints, fault);
    // Set only after the list has parsed, so a failed load keeps the previous paths along with the
    // previous names.
    files_ = files;
    return {};
}

std::optional<char32_t> IconFont::codepoint(std::string_view name) const {
    const auto it = codepoints_.find(name);
    if (it == codepoints_.end()) return std::nullopt;
    return it->second;
}

void IconFont::addTo(ImFontAtlas& atlas, const std::vector<std::string>& names, float pixels) {
    // The set removes repeats, as two names may share a code point, and yields ascending order.
    // Code points above 0xFFFF are dropped because the ranges are 16-bit.
    std::set<unsigned short> wanted;
    for (const auto& n : names)
        if (auto cp = codepoint(n); cp && *cp <= 0xFFFF) wanted.insert(static_cast<unsigned short>(*cp));
    // After parseCodepoints alone there is no font path, so nothing is added.
    if (wanted.empty() || files_.font.empty()) return;
    ranges_.clear();
    for (unsigned short c : wanted) {
        // Each glyph is a range of its own, first and last being equal, so nothing between two
        // icons is rasterised.
        ranges_.push_back(c);
        ranges_.push_back(c);
    }
    ranges_.push_back(0);
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 2;
    config.GlyphMinAdvanceX = pixels;
    // The atlas reads ranges_ when it is built, not here, so this object must outlive that build
    // and the vector must not change before it.
    font_ = atlas.AddFontFromFileTTF(files_.font.string().c_str(), pixels, &config, ranges_.data());
}

bool IconFont::draw(ImDrawList& dl, char32_t cp, const ImVec2& min, const ImVec2& max, unsigned colour) const {
    if (!font_ || cp > 0xFFFF) return false;
    // Asks for no fallback, so a missing glyph gives null and the caller can draw something else
    // instead of a placeholder box.
    const ImFontGlyph* g = font_->FindGlyphNoFallback(static_cast<ImWchar>(cp));
    if (!g) return false;
    // The glyphs are drawn on a square em: the font size across and down, from the line's top.
    const float side = std::min(max.x - min.x, max.y - min.y);
    // Glyph corners are in pixels at the baked size. For a font baked at 64 and a 100 x 40 rect,
    // side is 40, scale 0.625, and the square starts 30 pixels from the left edge.
    const float scale = side / font_->FontSize;
    const ImVec2 at{(min.x + max.x - side) * 0.5f, (min.y + max.y - side) * 0.5f};
    dl.AddImage(font_->ContainerAtlas->TexID, {at.x + g->X0 * scale, at.y + g->Y0 * scale},
                {at.x + g->X1 * scale, at.y + g->Y1 * scale}, {g->U0, g->V0}, {g->U1, g->V1}, colour);
    return true;
}

} // namespace bl
