#pragma once
#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

// Marks a box of its object as walkable floor or as an obstacle for the navigation mesh.
//
// The box is `size` large and centred on `center`, in the object's local space, so the object's
// position, rotation and scale apply. A walkable box gives the mesh its upper face (and any side
// gentle enough to walk on). An obstacle box cuts its footprint out of every floor that lies from an
// agent's height below its bottom up to its top, widened by the agents' radius, so people neither
// walk through furniture nor under a shelf that would hit their heads.
//
// The mesh reads only these boxes, never the physics colliders: where people walk and what bodies
// bump into stay independent (a counter's collider need not match the space kept clear around it).
// Enabling or disabling a surface marks the mesh stale and it is baked again when next needed;
// moving a surface or changing its fields takes NavigationWorld::rebake().
class NavMeshSurface : public Component {
    BL_COMPONENT(NavMeshSurface)
public:
    bool walkable = true;
    Vec3 size{1, 1, 1};
    Vec3 center{};

    // The box's corners in world space; bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
    std::array<Vec3, 8> worldCorners() const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace bl
