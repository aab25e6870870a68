/*
 * Supplies a ColliderGeometry from the collider's own triangles or, without vertices, from the
 * MeshRenderer's primitive. The setters store their data and call shapeChanged(); geometry()
 * copies the current state each time it is asked. PhysicsWorld's makeShape then applies the
 * object's scale and drops triangles with indices out of range.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"

namespace bl {
namespace {

// The renderer's primitives as exact shapes; a plane is two triangles, as it has no thickness.
ColliderGeometry primitive(const MeshRenderer& r) {
    using Kind = ColliderGeometry::Kind;
    ColliderGeometry g;
    g.center = r.offset;
    const Vec3 s = r.size;
    if (r.mesh == "box") {
        g.kind = Kind::Box;
        g.size = s;
    } else if (r.mesh == "sphere") {
        g.kind = Kind::Sphere;
        // A sphere cannot be stretched, so the largest side wins: size {1, 2, 3} gives radius 1.5.
        g.radius = 0.5f * std::max({s.x, s.y, s.z});
    } else if (r.mesh == "capsule") {
        g.kind = Kind::Capsule;
        g.radius = 0.5f * std::max(s.x, s.z);
        // The full height, caps included: size {1, 2, 1} gives radius 0.5, and makeShape leaves a
        // cylinder of 2 - 2 x 0.5 = 1 between them.
        g.height = s.y;
    } else if (r.mesh == "cylinder") {
        g.kind = Kind::Cylinder;
        g.size = s;
    } else if (r.mesh == "plane") {
        g.kind = Kind::Mesh;
        const float x = 0.5f * s.x, z = 0.5f * s.z;
        g.vertices = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
        // Both triangles are wound so that their normals point to +y.
        g.indices = {0, 2, 1, 0, 3, 2};
    }
    return g;
}

} // namespace

BL_DEFINE_TYPE(MeshCollider)

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    describeCollider(t);
    t.property<std::vector<Vec3>>("vertices", &MeshCollider::vertices, &MeshCollider::setVertices);
    t.property<std::vector<int>>("indices", &MeshCollider::indices, &MeshCollider::setIndices);
    t.property<bool>("convex", &MeshCollider::convex, &MeshCollider::setConvex);
}

void MeshCollider::setVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    shapeChanged();
}

void MeshCollider::setIndices(std::vector<int> i) {
    indices_ = std::move(i);
    shapeChanged();
}

void MeshCollider::setConvex(bool on) {
    if (convex_ == on) return;
    convex_ = on;
    shapeChanged();
}

ColliderGeometry MeshCollider::geometry() const {
    ColliderGeometry g;
    if (!vertices_.empty()) {
        g.kind = ColliderGeometry::Kind::Mesh;
        g.vertices = vertices_;
        g.indices = indices_;
    } else if (const auto* r = getComponent<MeshRenderer>()) {
        g = primitive(*r);
    }
    // Added to the renderer's offset, not replacing it.
    g.center = g.center + center();
    g.convex = convex_;
    return g;
}

} // namespace bl
