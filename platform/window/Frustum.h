#pragma once
#include <array>

#include "platform/scene/Vec3.h"
#include "platform/window/Matrix4.h"

namespace bl {

// The six planes bounding what a view-projection matrix shows, for throwing away shapes that
// cannot reach the picture. Tests are conservative: a shape whose bounds touch the view is kept.
class Frustum {
public:
    struct Plane {
        Vec3 normal; // points into the view
        float offset = 0;
        float distance(Vec3 p) const { return Vec3::dot(normal, p) + offset; }
    };

    Frustum() = default;
    explicit Frustum(const Matrix4& viewProjection);

    // False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(Vec3 centre, float radius) const;
    // False only when the axis-aligned box lies wholly outside one plane.
    bool intersectsBox(Vec3 min, Vec3 max) const;

    const std::array<Plane, 6>& planes() const { return planes_; }

private:
    // All-accepting until built from a matrix.
    std::array<Plane, 6> planes_{};
};

} // namespace bl
