#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FontFiles.h"
#include "platform/window/GlyphSet.h"

struct ImFont;
struct ImFontAtlas;

namespace bl {

// The interface's font, baked into one Dear ImGui atlas once per pixel size that text is drawn at, so
// text of N pixels comes from glyphs rasterised at N pixels (hinted, one texel per pixel) instead of
// a bitmap of another size scaled. The sizes are the steps of the sizes drawn at the current window
// size; characters drawn that the atlas was not built with are added. Both take effect at the next
// rebuild, which the owner runs between frames. Characters the font file lacks are taken from a
// fallback font merged into each size; a character neither has shows as a box.
class FontAtlas {
public:
    // The font and the pixel size to draw a text at.
    struct Face {
        ImFont* font = nullptr;
        float size = 0;
    };

    // The largest texture side the atlas may grow to; sizes that do not fit are drawn scaled from a
    // baked one.
    static constexpr int kMaxTextureSide = 4096;
    static constexpr float kMinSize = 6, kMaxSize = 160;
    // Fonts of other glyphs (icons) added to the atlas at every build, after the text's sizes.
    using Extra = std::function<void(ImFontAtlas&)>;

    // Reads the font files once; when the font cannot be read, `fault` says why and a built-in ASCII
    // font is used. A fallback that cannot be read is left out and `fallbackFault` says why. Builds
    // the atlas at `firstSize`, with `extra`'s fonts.
    FontAtlas(const std::filesystem::path& fontFile, GlyphSet glyphs, float firstSize,
              const std::filesystem::path& fallbackFile = FontFiles::fallback, Extra extra = {});
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;
    const std::string& fault() const { return fault_; }
    const std::string& fallbackFault() const { return fallbackFault_; }
    // The atlas for an ImGui context to draw with (it stays this object's).
    ImFontAtlas& imgui() { return *atlas_; }

    // The bake size text of `size` pixels is drawn at: whole pixels up to 32, then steps of 2, then 4.
    static float step(float size);

    // The face for `text` drawn at `size` pixels. Notes the size and the text's characters: when the
    // atlas lacks either, it wants a rebuild, and until then the text is drawn from the nearest baked
    // size (characters not yet baked show as the box).
    Face face(float size, std::string_view text);
    // The window the interface is drawn into: a new size forgets the sizes drawn at the old one, so the
    // next rebuild bakes only the sizes drawn now.
    void setWindow(int width, int height);
    // Asks for the characters of `text` (e.g. typed ones) at the next rebuild.
    void add(std::string_view text);

    bool wantsRebuild() const { return wantsRebuild_; }
    // Bakes every character at every wanted size that fits; the caller uploads the texture anew.
    void rebuild();

    // True when the atlas has a real glyph (not the box) for `c`.
    bool has(char32_t c) const;
    // A baked glyph as drawn: its height in pixels and its ink (the sum of its texels' coverage);
    // zeros when `size` is not baked or has no glyph for `c` (U+FFFD: the box).
    struct GlyphLook {
        float height = 0;
        long ink = 0;
    };
    GlyphLook look(char32_t c, float size);
    const std::vector<float>& bakedSizes() const { return baked_; }
    const GlyphSet& glyphs() const { return glyphs_; }
    int textureWidth() const;
    int textureHeight() const;

private:
    void build(const std::vector<float>& sizes);
    void drawBoxes();
    // The texels an atlas of these sizes would take, roughly.
    double estimatedArea(const std::vector<float>& sizes) const;

    std::unique_ptr<ImFontAtlas> atlas_;
    std::string fontFile_;
    std::vector<unsigned char> fontData_; // kept for the atlas, which reads it at each build
    std::string fault_;
    std::string fallbackFile_;
    std::vector<unsigned char> fallbackData_; // merged into each size for the glyphs the font lacks
    std::string fallbackFault_;
    GlyphSet glyphs_;
    std::vector<unsigned short> ranges_; // the atlas keeps a pointer to these
    std::vector<float> baked_;           // sorted
    std::vector<ImFont*> fonts_;         // by baked_
    std::vector<int> boxes_;             // the box glyph's custom rect, by baked_
    std::vector<float> wanted_;          // sizes drawn at this window size, sorted
    std::vector<float> refused_;         // wanted sizes left out for room, not asked for again
    Extra extra_;
    int width_ = 0, height_ = 0;
    bool wantsRebuild_ = false;
};

} // namespace bl
