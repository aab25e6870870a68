#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(NavMeshSurface)

void NavMeshSurface::describe(TypeBuilder<NavMeshSurface>& t) {
    t.field("walkable", &NavMeshSurface::walkable);
    t.field("size", &NavMeshSurface::size);
    t.field("center", &NavMeshSurface::center);
}

std::array<Vec3, 8> NavMeshSurface::worldCorners() const {
    std::array<Vec3, 8> out;
    const Vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vec3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        out[static_cast<std::size_t>(i)] = transform().transformPoint(center + local);
    }
    return out;
}

// The world is made on the first surface, so that a scene with floors but no agents yet still bakes
// at its first frame.
void NavMeshSurface::onEnable() { NavigationWorld::of(scene()).markStale(); }

void NavMeshSurface::onDisable() {
    if (auto* world = scene().system<NavigationWorld>()) world->markStale();
}

} // namespace bl
