/*
 * Gives the collider code a ball: geometry() reports the current centre and radius, and
 * setRadius() calls shapeChanged() only when the radius really differs.
 */
#include "platform/physics/SphereCollider.h"

namespace bl {

BL_DEFINE_TYPE(SphereCollider)

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    describeCollider(t);
    t.property<float>("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void SphereCollider::setRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    shapeChanged();
}

ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center();
    g.radius = radius_;
    return g;
}

} // namespace bl
