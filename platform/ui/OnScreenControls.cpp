#include "platform/ui/OnScreenControls.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"

namespace bl {

BL_DEFINE_TYPE(OnScreenControls)

void OnScreenControls::describe(TypeBuilder<OnScreenControls>&) {}

void OnScreenControls::onEnable() { CanvasSet::of(scene()).addControls(*this); }
void OnScreenControls::onDisable() { CanvasSet::of(scene()).removeControls(*this); }
void OnScreenControls::onDestroy() { CanvasSet::of(scene()).removeControls(*this); }

bool OnScreenControls::shownIn(const Scene& scene) {
    const CanvasSet* set = CanvasSet::find(scene);
    if (!set) return false;
    for (const OnScreenControls* c : set->controls()) {
        if (!c->isActiveAndEnabled()) continue;
        bool shown = true;
        for (const GameObject* o = &c->gameObject(); o && shown; o = o->parent())
            if (auto* canvas = o->getComponent<Canvas>(); canvas && !canvas->shown()) shown = false;
        if (shown) return true;
    }
    return false;
}

} // namespace bl
