/*
 * Bakes text fonts into a Dear ImGui atlas and picks the baked font for each text drawn. Asking
 * face for a font records the size and characters; when the atlas lacks one, wantsRebuild_ is
 * raised, and rebuild later passes the recorded sizes to build, which makes the atlas anew.
 * baked_, fonts_ and boxes_ run in parallel: one index means one size in all three. build starts
 * by clearing the atlas, so ImFont pointers handed out earlier must not be used after it.
 */
#include "platform/window/FontAtlas.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace bl {
namespace {

constexpr char32_t kBox = 0xFFFD; // the glyph drawn for a character the atlas has no glyph for (a box)

// Keeps v ascending without duplicates, which the binary searches and rebuild's dropping from the
// back rely on. Exact comparison works because the sizes inserted are results of step.
void insertSorted(std::vector<float>& v, float x) {
    const auto it = std::lower_bound(v.begin(), v.end(), x);
    if (it == v.end() || *it != x) v.insert(it, x);
}

bool holds(const std::vector<float>& v, float x) { return std::binary_search(v.begin(), v.end(), x); }

// An empty path, a file that cannot be opened and an empty file all give an empty vector, which
// the constructor takes as unreadable.
std::vector<unsigned char> readFile(const std::filesystem::path& file) {
    std::vector<unsigned char> data;
    if (file.empty()) return data;
    std::ifstream in(file, std::ios::binary);
    if (in) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return data;
}

} // namespace

FontAtlas::FontAtlas(const std::filesystem::path& fontFile, GlyphSet glyphs, float firstSize,
                     const std::filesystem::path& fallbackFile, Extra extra)
    : atlas_(std::make_unique<ImFontAtlas>()), fontFile_(fontFile.string()), fallbackFile_(fallbackFile.string()),
      glyphs_(std::move(glyphs)), extra_(std::move(extra)) {
    glyphs_.addAscii();
    fontData_ = readFile(fontFile);
    if (fontData_.empty()) fault_ = fontFile_ + ": cannot be read; only ASCII will show";
    fallbackData_ = readFile(fallbackFile);
    if (fallbackData_.empty()) fallbackFault_ = fallbackFile_ + ": cannot be read; signs the font lacks show as boxes";
    build({step(firstSize)});
}

// Defined here because unique_ptr needs the complete ImFontAtlas to delete it, and the header only
// declares that type.
FontAtlas::~FontAtlas() = default;

// For example 20.4 gives 20, 45 gives 46 (22.5 rounds to 23, doubled) and 70 gives 72 (17.5 rounds
// to 18, times 4).
float FontAtlas::step(float size) {
    if (!(size >= kMinSize)) return kMinSize; // NaN too
    size = std::min(size, kMaxSize);
    if (size <= 32) return std::round(size);
    if (size <= 64) return std::round(size / 2) * 2;
    return std::round(size / 4) * 4;
}

FontAtlas::Face FontAtlas::face(float size, std::string_view text) {
    if (glyphs_.addNew(text)) wantsRebuild_ = true;
    if (fontData_.empty()) return {fonts_.front(), size}; // the built-in font has one size
    const float want = step(size);
    // Recorded even when already baked: rebuild bakes the wanted sizes only, so a size missing
    // here would drop out of the next atlas.
    insertSorted(wanted_, want);
    const auto it = std::lower_bound(baked_.begin(), baked_.end(), want);
    if (it != baked_.end() && *it == want) {
        // Drawn at its bake size, so each glyph texel lands on one pixel; sizes beyond the steps'
        // range are drawn as asked, scaled.
        const bool stepped = size >= kMinSize && size <= kMaxSize;
        // A size of 33.4 is drawn at 34, but 200 uses the 160 bake and is still drawn at 200.
        return {fonts_[static_cast<std::size_t>(it - baked_.begin())], stepped ? want : size};
    }
    // A refused size must not ask again, or a size with no room would request a rebuild every time
    // it is drawn.
    if (!holds(refused_, want)) wantsRebuild_ = true;
    // Until then (or for good, when there is no room) the nearest larger size is drawn scaled down.
    const std::size_t i = it == baked_.end() ? baked_.size() - 1 : static_cast<std::size_t>(it - baked_.begin());
    return {fonts_[i], size};
}

// Asks for no rebuild itself: the next face call with an unbaked size does. Forgetting the refused
// sizes lets them compete for room again.
void FontAtlas::setWindow(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    wanted_.clear();
    refused_.clear();
}

void FontAtlas::add(std::string_view text) {
    if (glyphs_.addNew(text)) wantsRebuild_ = true;
}

void FontAtlas::rebuild() {
    // Nothing may have been drawn since the window changed; keeping the baked sizes then still
    // lets new characters in.
    std::vector<float> sizes = wanted_.empty() ? baked_ : wanted_;
    refused_.clear();
    // The largest sizes take the most room: they are the ones left out when the texture would be too big.
    const double limit = static_cast<double>(kMaxTextureSide) * kMaxTextureSide;
    // Dropping sizes by estimate first saves building atlases that clearly cannot fit. The
    // smallest size stays whatever its area.
    while (sizes.size() > 1 && estimatedArea(sizes) > limit) {
        refused_.push_back(sizes.back());
        sizes.pop_back();
    }
    build(sizes);
    // The estimate can be too low, so the real height decides; each size dropped here costs
    // another full build.
    while (sizes.size() > 1 && textureHeight() > kMaxTextureSide) {
        refused_.push_back(sizes.back());
        sizes.pop_back();
        build(sizes);
    }
    // Sizes were dropped largest first, but holds searches in ascending order.
    std::sort(refused_.begin(), refused_.end());
    wantsRebuild_ = false;
}

double FontAtlas::estimatedArea(const std::vector<float>& sizes) const {
    // Ideographs fill the em square; other letters about half of it. Padding and packing loss on top.
    double wide = 0, narrow = 0;
    for (char32_t c : glyphs_.codePoints()) (c >= 0x2E80 ? wide : narrow) += 1;
    double area = 0;
    // At size 20 a narrow glyph counts 14 by 24 texels and a wide one 22 by 24, before the 15
    // percent for packing loss.
    for (float s : sizes) area += (wide * (s + 2) + narrow * (s * 0.6 + 2)) * (s * 1.1 + 2);
    return area * 1.15;
}

void FontAtlas::build(const std::vector<float>& sizes) {
    // The old fonts go before ranges_ is replaced, since they point into it.
    atlas_->Clear();
    fonts_.clear();
    boxes_.clear();
    ranges_ = glyphs_.ranges();
    atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    // Light hinting: lines snapped to whole pixels vertically, widths as the font draws them.
    atlas_->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    atlas_->TexGlyphPadding = 1;
    // Reserves the box's rectangle; drawBoxes fills it once the atlas is packed. At size 20 it is
    // 10 by 14 with 2 pixels each side, so the advance is 14.
    auto addBox = [&](ImFont* font, float s) {
        const int w = std::max(3, static_cast<int>(std::lround(s * 0.5f))), h = std::max(4, static_cast<int>(std::lround(s * 0.7f)));
        const float side = std::max(1.0f, std::round(s * 0.1f));
        boxes_.push_back(atlas_->AddCustomRectFontGlyph(font, static_cast<ImWchar>(kBox), w, h, static_cast<float>(w) + 2 * side,
                                                        ImVec2(side, std::round(s * 0.18f))));
    };
    if (!fontData_.empty()) {
        for (float s : sizes) {
            ImFontConfig config;
            // The vector keeps ownership; otherwise the atlas would free memory that is not its
            // own.
            config.FontDataOwnedByAtlas = false;
            config.OversampleH = 1;
            config.OversampleV = 1;
            config.PixelSnapH = true;
            ImFont* font = atlas_->AddFontFromMemoryTTF(fontData_.data(), static_cast<int>(fontData_.size()), s, &config, ranges_.data());
            fonts_.push_back(font);
            if (!fallbackData_.empty()) {
                // Merged into the same font: it adds only the characters the first font has no glyph for.
                ImFontConfig merge = config;
                // Merging goes into the font added last, so this must directly follow the main
                // font of the same size.
                merge.MergeMode = true;
                atlas_->AddFontFromMemoryTTF(fallbackData_.data(), static_cast<int>(fallbackData_.size()), s, &merge, ranges_.data());
            }
            addBox(font, s);
        }
        baked_ = sizes;
        // Clear removed these fonts too, so they are added again on each build, and before Build
        // so that they get packed.
        if (extra_) extra_(*atlas_);
        if (atlas_->Build()) {
            drawBoxes();
            return;
        }
        if (!fallbackData_.empty()) {
            // Perhaps the fallback is what the atlas cannot read: built again without it.
            fallbackFault_ = fallbackFile_ + ": not a font the atlas can read; signs the font lacks show as boxes";
            // Being empty now, the fallback cannot lead the nested build back here, so this retry
            // happens at most once.
            fallbackData_.clear();
            build(sizes);
            return;
        }
        fault_ = fontFile_ + ": not a font the atlas can read; only ASCII will show";
        // Once emptied, later builds go straight to the built-in font, and face returns that font
        // without recording sizes.
        fontData_.clear();
        atlas_->Clear();
        fonts_.clear();
        boxes_.clear();
    }
    ImFontConfig config;
    config.SizePixels = 13;
    ImFont* font = atlas_->AddFontDefault(&config);
    fonts_.push_back(font);
    addBox(font, 13);
    baked_ = {13};
    if (extra_) extra_(*atlas_);
    atlas_->Build();
    drawBoxes();
}

// Must follow Build, which assigns the rectangles their places. It writes straight into the
// atlas's own pixels, so the caller's upload has to come afterwards.
void FontAtlas::drawBoxes() {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas_->GetTexDataAsAlpha8(&pixels, &width, &height);
    if (!pixels) return;
    for (int id : boxes_) {
        const ImFontAtlasCustomRect* r = atlas_->GetCustomRectByIndex(id);
        if (!r || !r->IsPacked()) continue;
        // The outline is about a tenth of the height: 1 texel for a height of 14, 3 for 28.
        const int line = std::max(1, static_cast<int>(std::lround(r->Height / 10.0)));
        for (int y = 0; y < r->Height; ++y)
            for (int x = 0; x < r->Width; ++x) {
                const bool edge = x < line || y < line || x >= r->Width - line || y >= r->Height - line;
                pixels[static_cast<std::size_t>(r->Y + y) * static_cast<std::size_t>(width) + r->X + x] = edge ? 255 : 0;
            }
    }
}

// The first font can answer for every size, as all are built from the same files and ranges. Codes
// above 0xFFFF are turned away because the cast would cut them to another character: 0x10041 would
// become 0x41, the letter A.
bool FontAtlas::has(char32_t c) const {
    return c <= 0xFFFF && c != kBox && fonts_.front()->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

// The size must equal a baked one exactly, so pass a value from bakedSizes or step.
FontAtlas::GlyphLook FontAtlas::look(char32_t c, float size) {
    const auto it = std::find(baked_.begin(), baked_.end(), size);
    if (it == baked_.end() || c > 0xFFFF) return {};
    const ImFontGlyph* g = fonts_[static_cast<std::size_t>(it - baked_.begin())]->FindGlyphNoFallback(static_cast<ImWchar>(c));
    if (!g) return {};
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas_->GetTexDataAsAlpha8(&pixels, &width, &height);
    GlyphLook out{g->Y1 - g->Y0, 0};
    if (!pixels) return out;
    // Glyph corners are stored as fractions of the texture: 0.25 of a 512 texel side is texel 128.
    // The loops leave out the far edge, so neighbouring texels are not counted.
    const auto texel = [](float uv, int side) { return std::clamp(static_cast<int>(std::lround(uv * static_cast<float>(side))), 0, side); };
    for (int y = texel(g->V0, height); y < texel(g->V1, height); ++y)
        for (int x = texel(g->U0, width); x < texel(g->U1, width); ++x)
            out.ink += pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    return out;
}

int FontAtlas::textureWidth() const { return atlas_->TexWidth; }
int FontAtlas::textureHeight() const { return atlas_->TexHeight; }

} // namespace bl
