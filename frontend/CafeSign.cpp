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
    t.field("shownText", &CafeSign::shownText);
}

std::string CafeSign::wantedText() const {
    if (cafeNameInputField && cafeNameInputField->visible() && !SignFont::signText(cafeNameInputField->text()).empty())
        return cafeNameInputField->text();
    const std::string stored = engine().prefs().getString(PrefKeys::cafename);
    if (!SignFont::signText(stored).empty()) return stored;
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
    written_ = wanted;
    shownText = SignFont::signText(wanted);
    const std::u32string text = SignFont::glyphs(wanted);
    if (text.empty()) return;

    // Width in cells: five per letter, a gap between letters, a space as wide as a letter.
    const float cellsWide = static_cast<float>(text.size()) * (SignFont::columns + kGap) - kGap;
    const float cell = std::min(letterHeight / SignFont::rows, maxWidth / cellsWide);
    const float left = -cellsWide * cell / 2, top = SignFont::rows * cell / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const float x0 = left + static_cast<float>(i) * (SignFont::columns + kGap) * cell;
        for (const SignFont::Block& b : SignFont::blocks(text[i])) {
            GameObject& o = s.createObject("Letter", &gameObject());
            o.transform().setLocalPosition({x0 + (static_cast<float>(b.column) + static_cast<float>(b.width) / 2) * cell,
                                            top - (static_cast<float>(b.row) + static_cast<float>(b.height) / 2) * cell,
                                            -depth / 2});
            auto& r = o.addComponent<MeshRenderer>();
            r.mesh = "box";
            r.size = {static_cast<float>(b.width) * cell, static_cast<float>(b.height) * cell, depth};
            r.material.color = letterColor;
            r.material.emission = true;
            r.material.emissionColor = letterColor;
            r.castShadows = false;
            s.activate(o);
            blocks_.emplace_back(&o);
        }
    }
}

} // namespace bl
