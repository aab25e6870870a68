#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace bl {

// Triangles in the object's space: `vertices` with three `indices` per triangle (no indices: each
// three vertices in turn make one). Without vertices it takes the primitive of the object's
// MeshRenderer ("box", "sphere", "capsule", "cylinder", "plane") as that renderer was when the
// collider entered the world; a named mesh gives no shape until vertices are set.
// The triangles themselves collide only when the collider is static; a trigger, or a collider that
// belongs to a Rigidbody, uses the convex hull of its vertices, as does `convex`.
class MeshCollider : public Collider {
    BL_COMPONENT(MeshCollider)
public:
    const std::vector<Vec3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vec3> v);
    const std::vector<int>& indices() const { return indices_; }
    void setIndices(std::vector<int> i);
    bool convex() const { return convex_; }
    void setConvex(bool on);

    ColliderGeometry geometry() const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    bool convex_ = false;
};

} // namespace bl
