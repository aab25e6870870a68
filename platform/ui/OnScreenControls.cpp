/*
 * Works out which touch controls are hidden. Groups join the scene's CanvasSet when enabled and
 * leave it when destroyed; hides() walks that set twice, first for exclusive groups, then for
 * groups naming the control.
 */
#include "platform/ui/OnScreenControls.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"

namespace bl {

BL_DEFINE_TYPE(OnScreenControls)

void OnScreenControls::describe(TypeBuilder<OnScreenControls>& t) { 
    t.field("controls", &OnScreenControls::controls);
    t.field("exclusive", &OnScreenControls::exclusive);
}

// Every group that has been enabled is kept until destroyed, so that a hidden one still hides its controls.
void OnScreenControls::onEnable() { CanvasSet::of(scene()).addControls(*this); }
void OnScreenControls::onDisable() {}
void OnScreenControls::onDestroy() { CanvasSet::of(scene()).removeControls(*this); }

bool OnScreenControls::shown() const {
    if (!isActiveAndEnabled()) return false;
    // Starts at the group's own object, so a canvas beside the group counts as well as those
    // above.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* canvas = o->getComponent<Canvas>(); canvas && !canvas->shown()) return false;
    return true;
}

bool OnScreenControls::hides(const Scene& scene, std::string_view control) {
    const CanvasSet* set = CanvasSet::find(scene);
    if (!set) return false;
    auto names = [&](const OnScreenControls& group) {
        return std::find(group.controls.begin(), group.controls.end(), control) != group.controls.end();
    };
    // This pass has to come first: the next one returns false at the first shown group naming the
    // control, which would overrule an exclusive group that leaves it out.
    for (const OnScreenControls* group : set->controls())
        if (!group->destroyed() && group->exclusive && group->shown() && !names(*group)) return true;
    bool named = false;
    for (const OnScreenControls* group : set->controls()) {
        if (group->destroyed() || !names(*group)) continue;
        if (group->shown()) return false;
        named = true;
    }
    // False when no group named the control, so an unclaimed one shows.
    return named;
}

} // namespace bl
