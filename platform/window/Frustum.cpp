#include "platform/window/Frustum.h"

#include <cmath>

namespace bl {

Frustum::Frustum(const Matrix4& vp) {
    // A clip-space point is inside when -w <= x, y, z <= w: each side is a sum or difference of the
    // matrix's last row with one of the others.
    auto row = [&](int r) { return std::array<float, 4>{vp.at(r, 0), vp.at(r, 1), vp.at(r, 2), vp.at(r, 3)}; };
    const auto w = row(3);
    int k = 0;
    for (int r = 0; r < 3; ++r) {
        const auto a = row(r);
        for (float sign : {1.0f, -1.0f}) {
            const float x = w[0] + sign * a[0], y = w[1] + sign * a[1], z = w[2] + sign * a[2], d = w[3] + sign * a[3];
            const float length = std::sqrt(x * x + y * y + z * z);
            const float inv = length > 0 ? 1 / length : 0;
            planes_[static_cast<std::size_t>(k++)] = {{x * inv, y * inv, z * inv}, d * inv};
        }
    }
}

bool Frustum::intersectsSphere(Vec3 centre, float radius) const {
    for (const Plane& p : planes_)
        if (p.distance(centre) < -radius) return false;
    return true;
}

bool Frustum::intersectsBox(Vec3 min, Vec3 max) const {
    for (const Plane& p : planes_) {
        // The corner farthest along the plane's normal: if even it is outside, all are.
        const Vec3 far{p.normal.x >= 0 ? max.x : min.x, p.normal.y >= 0 ? max.y : min.y, p.normal.z >= 0 ? max.z : min.z};
        if (p.distance(far) < 0) return false;
    }
    return true;
}

} // namespace bl
