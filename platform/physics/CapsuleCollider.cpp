/*
 * Holds a capsule's radius, height and axis, reports real changes through shapeChanged() and
 * describes the shape, before the object's scale, in geometry().
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace bl {

BL_DEFINE_TYPE(CapsuleCollider)

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    describeCollider(t);
    t.property<float>("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
    t.property<float>("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
    t.property<int>("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

void CapsuleCollider::setRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    if (height_ == h) return;
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // Clamped before the comparison: 7 on a capsule already along z becomes 2, equals direction_
    // and reports nothing. It also keeps the axis that geometry() passes on within 0..2.
    axis = std::clamp(axis, 0, 2);
    if (direction_ == axis) return;
    direction_ = axis;
    shapeChanged();
}

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center();
    g.radius = radius_;
    g.height = height_;
    g.axis = direction_;
    return g;
}

} // namespace bl
