#include "player/Outline.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Outline)

void Outline::describe(TypeBuilder<Outline>&) {}

void Outline::onEnable() { show(true); }

void Outline::onDisable() { show(false); }

void Outline::show(bool on) {
    // Parts are looked up each time: an item's parts may be added or hidden after it is created.
    for (auto* renderer : gameObject().getComponentsInChildren<MeshRenderer>(true)) renderer->outline = on;
}

} // namespace bl
