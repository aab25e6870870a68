/*
 * Makes a box's size editable as a property and hands the box to physics as plain geometry.
 */
#include "platform/physics/BoxCollider.h"

namespace bl {

BL_DEFINE_TYPE(BoxCollider)

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeCollider(t);
    t.property<Vec3>("size", &BoxCollider::size, &BoxCollider::setSize);
}

void BoxCollider::setSize(Vec3 s) {
    // An equal size returns early, so shapeChanged() runs only for real changes.
    if (size_ == s) return;
    size_ = s;
    shapeChanged();
}

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center();
    g.size = size_;
    return g;
}

} // namespace bl
