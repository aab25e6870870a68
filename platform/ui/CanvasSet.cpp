/*
 * Holds one scene's view size, touch bands, registered controls and list of live canvases. The two
 * setters touch the scene's transforms only when the value really changes, and canvases() walks
 * the scene again only after changed() has been called.
 */
#include "platform/ui/CanvasSet.h"

#include <algorithm>
#include <memory>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace bl {

CanvasSet& CanvasSet::of(Scene& scene) {
    if (auto* s = scene.system<CanvasSet>()) return *s;
    auto s = std::make_unique<CanvasSet>();
    CanvasSet& ref = *s;
    scene.addSystem(std::move(s));
    return ref;
}

const CanvasSet* CanvasSet::find(const Scene& scene) { return scene.system<CanvasSet>(); }

void CanvasSet::setView(Scene& scene, int width, int height) {
    // One side at 0 or below turns the whole size into 0x0, so going from 800x0 to 0x600 counts as
    // no change.
    const View v = width > 0 && height > 0 ? View{width, height} : View{};
    if (v == view_) return;
    view_ = v;
    scene.touchTransforms();
}

void CanvasSet::setTouchBands(Scene& scene, Bands bands) {
    bands.top = std::max(bands.top, 0.0f);
    bands.bottom = std::max(bands.bottom, 0.0f);
    if (bands == bands_) return;
    bands_ = bands;
    scene.touchTransforms();
}

void CanvasSet::addControls(const OnScreenControls& c) {
    if (std::find(controls_.begin(), controls_.end(), &c) == controls_.end()) controls_.push_back(&c);
}

void CanvasSet::removeControls(const OnScreenControls& c) { std::erase(controls_, &c); }

const std::vector<Canvas*>& CanvasSet::canvases(const Scene& scene) {
    if (!dirty_) return live_;
    dirty_ = false;
    live_.clear();
    // Only components whose type is exactly Canvas are taken.
    for (const auto& o : scene.objects())
        for (const auto& c : o->components())
            if (c->typeInfo() == &Canvas::staticType() && c->isActiveAndEnabled())
                live_.push_back(static_cast<Canvas*>(c.get()));
    return live_;
}

} // namespace bl
