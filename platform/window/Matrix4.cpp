/*
 * Builds matrices for placing, turning and projecting, multiplies and inverts them, and applies
 * them to points and directions. A new Matrix4 is the identity, so translation and scaling write
 * only their own entries. Both affineInverse and normalMatrix hand back that identity when the
 * upper 3x3 is close to singular.
 */
#include "platform/window/Matrix4.h"

#include <cmath>
#include <numbers>

namespace bl {

Matrix4 Matrix4::translation(Vec3 t) {
    Matrix4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::scaling(Vec3 s) {
    Matrix4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Matrix4 Matrix4::rotation(Quat q) {
    return fromAxes(q * Vec3::right(), q * Vec3::up(), q * Vec3::forward(), {});
}

Matrix4 Matrix4::fromAxes(Vec3 x, Vec3 y, Vec3 z, Vec3 origin) {
    Matrix4 r;
    const Vec3 cols[4] = {x, y, z, origin};
    for (int c = 0; c < 4; ++c) {
        r.at(0, c) = cols[c].x;
        r.at(1, c) = cols[c].y;
        r.at(2, c) = cols[c].z;
    }
    return r;
}

Matrix4 Matrix4::perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    // Dividing by 360 halves the angle while turning it to radians: 90 degrees gives tan(45
    // degrees) = 1, so f = 1.
    const float f = 1.0f / std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    Matrix4 r;
    r.m.fill(0);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // z forward: clip w is +z, and depth maps [near, far] to [-1, 1].
    r.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    // With near 1 and far 3 the two depth terms are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z
    // = 3 gives (6 - 3) / 3 = 1.
    r.at(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
    r.at(3, 2) = 1;
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    return r;
}

Vec3 Matrix4::transformPoint(Vec3 p) const {
    const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // A w of 0 allows no division, so the undivided values are returned.
    if (w != 1 && w != 0) return {x / w, y / w, z / w};
    return {x, y, z};
}

Vec3 Matrix4::transformDirection(Vec3 d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

float Matrix4::determinant3() const {
    return Vec3::dot(column(0), Vec3::cross(column(1), column(2)));
}

Matrix4 Matrix4::affineInverse() const {
    const float det = determinant3();
    // The determinant goes with the cube of a uniform scale: 0.00005 gives about 1.25e-13 and
    // already counts as singular.
    if (std::abs(det) < 1e-12f) return {};
    // Rows of the inverse of the 3x3 are the cross products of its columns over the determinant.
    const Vec3 a = column(0), b = column(1), c = column(2);
    const Vec3 r0 = Vec3::cross(b, c) / det, r1 = Vec3::cross(c, a) / det, r2 = Vec3::cross(a, b) / det;
    Matrix4 inv;
    const Vec3 rows[3] = {r0, r1, r2};
    const Vec3 t = column(3);
    for (int r = 0; r < 3; ++r) {
        inv.at(r, 0) = rows[r].x;
        inv.at(r, 1) = rows[r].y;
        inv.at(r, 2) = rows[r].z;
        // The inverse must bring the moved origin back to zero: for a scale of 2 moved by 6 this
        // is -6 / 2 = -3, and 6 * 0.5 - 3 = 0.
        inv.at(r, 3) = -Vec3::dot(rows[r], t);
    }
    return inv;
}

Matrix4 Matrix4::normalMatrix() const {
    const float det = determinant3();
    if (std::abs(det) < 1e-12f) return {};
    // The inverse transpose of [a b c] has the columns (b x c, c x a, a x b) / det.
    const Vec3 a = column(0), b = column(1), c = column(2);
    // Dividing by the signed determinant turns normals the right way under a mirror. Lengths are
    // not kept: an x scale of 2 takes (1, 0, 0) to (0.5, 0, 0).
    return fromAxes(Vec3::cross(b, c) / det, Vec3::cross(c, a) / det, Vec3::cross(a, b) / det, {});
}

} // namespace bl
