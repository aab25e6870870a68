/*
 * Records the look of the carried item's renderers, repaints them during a placement and later
 * puts the recorded look back. PlayerRaycast fills itemRenderer and calls TakeCurrentItemMaterial
 * on pick-up, then Green or Red while the item is being placed and Normal when that ends.
 * Recording has to come before the first tint, or Normal would give back the tint itself.
 */
#include "player/MaterialColorDesigner.h"

#include "platform/scene/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TypeBuilder.h"
#include "player/PlayerRaycast.h"

namespace bl {

BL_DEFINE_TYPE(MaterialColorDesigner)

void MaterialColorDesigner::describe(TypeBuilder<MaterialColorDesigner>& t) {
    t.field("greenColor", &MaterialColorDesigner::greenColor);
    t.field("redColor", &MaterialColorDesigner::redColor);
    t.field("normalColor", &MaterialColorDesigner::normalColor);
    t.field("playerRay", &MaterialColorDesigner::playerRay);
    t.field("s_transparent", &MaterialColorDesigner::s_transparent);
    t.field("s_normal", &MaterialColorDesigner::s_normal);
    t.field("normalColors", &MaterialColorDesigner::normalColors);
    t.field("normalShaders", &MaterialColorDesigner::normalShaders);
    t.operation("TakeCurrentItemMaterial", &MaterialColorDesigner::TakeCurrentItemMaterial);
    t.operation("Green", &MaterialColorDesigner::Green);
    t.operation("Red", &MaterialColorDesigner::Red);
    t.operation("Normal", &MaterialColorDesigner::Normal);
}

namespace {
// Parts tagged "nocheck" (lights, screens' glow) keep their look while the item is tinted.
bool tinted(const MeshRenderer* r) { return r && !r->gameObject().compareTag("nocheck"); }
} // namespace

// The shader name is set by code here, so a value given to the field before awake does not last.
void MaterialColorDesigner::awake() { s_transparent = transparentShader; }

void MaterialColorDesigner::TakeCurrentItemMaterial() {
    normalColors.clear();
    normalShaders.clear();
    if (!playerRay) return;
    // A null renderer still gets an entry, white with an empty shader name, so that index i in
    // both lists stays index i in itemRenderer. Normal relies on that match.
    for (const MeshRenderer* r : playerRay->itemRenderer) {
        normalColors.push_back(r ? r->material.color : Color{1, 1, 1, 1});
        normalShaders.push_back(r ? r->material.shader : std::string{});
    }
    if (!playerRay->itemRenderer.empty() && playerRay->itemRenderer.front()) {
        normalColor = normalColors.front();
        s_normal = normalShaders.front();
    }
}

void MaterialColorDesigner::tint(const Color& color) {
    if (!playerRay) return;
    for (MeshRenderer* r : playerRay->itemRenderer) {
        // Normal applies the same test, so a part skipped here is not written there either.
        if (!tinted(r)) continue;
        r->material.color = color;
        r->material.shader = s_transparent;
    }
}

void MaterialColorDesigner::Green() { tint(greenColor); }

void MaterialColorDesigner::Red() { tint(redColor); }

void MaterialColorDesigner::Normal() {
    if (!playerRay) return;
    const auto& renderers = playerRay->itemRenderer;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i];
        if (!tinted(r)) continue;
        // A part added after the look was recorded takes the first part's look.
        r->material.color = i < normalColors.size() ? normalColors[i] : normalColor;
        r->material.shader = i < normalShaders.size() ? normalShaders[i] : s_normal;
    }
}

} // namespace bl
