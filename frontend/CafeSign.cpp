/*
 * Writes the cafe's name as glowing box meshes, one object per rectangle of a letter. Each frame
 * the wanted text is worked out again, and a change destroys the old boxes and builds new ones.
 * Characters come from the built-in block glyphs where these exist and otherwise from a rasterised
 * font, both measured in the same sign cells so they can share a line.
 */
#include "frontend/CafeSign.h"

#include <algorithm>

#include "core/LocalizedText.h"
#include "core/PrefKeys.h"
#include "frontend/SignFont.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/FontFiles.h"
#include "platform/ui/GlyphRaster.h"
#include "platform/ui/TextInput.h"

namespace bl {
namespace {
constexpr float kGap = 1; // cells between letters
}

BL_DEFINE_TYPE(CafeSign)

void CafeSign::describe(TypeBuilder<CafeSign>& t) {
    t.field("cafeNameInputField", &CafeSign::cafeNameInputField);
    t.field("placeholderKey", &CafeSign::placeholderKey);
    t.field("letterHeight", &CafeSign::letterHeight);
    t.field("maxWidth", &CafeSign::maxWidth);
    t.field("depth", &CafeSign::depth);
    t.field("letterColor", &CafeSign::letterColor);
    t.field("fontRows", &CafeSign::fontRows);
    t.field("shownText", &CafeSign::shownText);
}

CafeSign::CafeSign() = default;
CafeSign::~CafeSign() = default;

void CafeSign::awake() {
    raster_ = std::make_unique<GlyphRaster>(FontFiles::interface);
    // Without the font the sign still writes what its block letters can.
    if (!raster_->fault().empty()) engine().log().warning("cafe sign: " + raster_->fault());
}

// An empty result means no font is usable. The returned function holds a plain pointer to the
// raster, so it must not outlive raster_.
SignFont::Drawable CafeSign::drawable() const {
    if (!raster_ || !raster_->fault().empty()) return {};
    return [r = raster_.get()](char32_t c) { return r->has(c); };
}

// The visible input field wins, then the stored name, then the localized placeholder. A field or
// stored name with nothing drawable in it is passed over, so clearing the input shows the stored
// name again.
std::string CafeSign::wantedText() const {
    const SignFont::Drawable draws = drawable();
    if (cafeNameInputField && cafeNameInputField->visible() && !SignFont::signText(cafeNameInputField->text(), draws).empty())
        return cafeNameInputField->text();
    const std::string stored = engine().prefs().getString(PrefKeys::cafename);
    if (!SignFont::signText(stored, draws).empty()) return stored;
    if (auto text = LocalizedText::fromCatalog(engine().texts(), placeholderKey).select(engine().prefs())) return *text;
    return {};
}

void CafeSign::start() { rebuild(wantedText()); }

void CafeSign::update() {
    const std::string wanted = wantedText();
    if (wanted != written_) rebuild(wanted);
}

void CafeSign::rebuild(const std::string& wanted) {
    Scene& s = scene();
    for (const Ref<GameObject>& b : blocks_)
        if (b) s.destroy(*b);
    blocks_.clear();
    // The unfiltered text is remembered because update compares it with wantedText. Storing the
    // filtered text would rebuild the sign every frame whenever a character had been dropped.
    written_ = wanted;
    const SignFont::Drawable draws = drawable();
    shownText = SignFont::signText(wanted, draws);
    const std::u32string text = SignFont::glyphs(wanted, draws);
    if (text.empty()) return;

    // Each character's blocks in its own cells, and how many sign cells one of those is.
    struct Letter {
        std::vector<SignFont::Block> blocks;
        float unit = 1;  // sign cells per glyph cell
        float width = 0; // in sign cells
    };
    std::vector<Letter> letters;
    float cellsWide = 0;
    // At least one row, since the unit below divides by it.
    const int rows = std::max(1, fontRows);
    for (char32_t c : text) {
        Letter l;
        if (c == U' ' || SignFont::hasGlyph(c)) {
            l.blocks = SignFont::blocks(c);
            l.width = SignFont::columns; // a space as wide as a letter
        } else {
            const GlyphRaster::Grid g = raster_->grid(c, rows);
            l.blocks = SignFont::cover(g.cells);
            // Scales a font glyph to the height of a block letter. With twice as many raster rows
            // as sign rows the unit is 0.5, and 12 raster columns take up 6 sign cells.
            l.unit = static_cast<float>(SignFont::rows) / static_cast<float>(rows);
            l.width = static_cast<float>(g.columns) * l.unit;
        }
        cellsWide += l.width + (letters.empty() ? 0 : kGap);
        letters.push_back(std::move(l));
    }
    // The tighter limit wins. If the height allows cells of 0.1 and maxWidth is 3, a text 40 cells
    // wide shrinks to 0.075, while one of 20 cells keeps 0.1.
    const float cell = std::min(letterHeight / SignFont::rows, maxWidth / cellsWide);
    const float top = SignFont::rows * cell / 2;
    float x0 = -cellsWide * cell / 2;
    for (const Letter& l : letters) {
        const float u = l.unit * cell;
        for (const SignFont::Block& b : l.blocks) {
            GameObject& o = s.createObject("Letter", &gameObject());
            // Positions are box centres, hence the half sizes: a block at column 2 with width 3 is
            // centred 3.5 units right of x0. Rows count downwards from the top.
            o.transform().setLocalPosition({x0 + (static_cast<float>(b.column) + static_cast<float>(b.width) / 2) * u,
                                            top - (static_cast<float>(b.row) + static_cast<float>(b.height) / 2) * u,
                                            -depth / 2});
            auto& r = o.addComponent<MeshRenderer>();
            r.mesh = "box";
            r.size = {static_cast<float>(b.width) * u, static_cast<float>(b.height) * u, depth};
            r.material.color = letterColor;
            r.material.emission = true;
            r.material.emissionColor = letterColor;
            r.castShadows = false;
            s.activate(o);
            blocks_.emplace_back(&o);
        }
        // The gap added after the last letter has no effect, as cellsWide left it out and x0 is
        // not used again.
        x0 += (l.width + kGap) * cell;
    }
}

} // namespace bl
