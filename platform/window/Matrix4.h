#pragma once
#include <array>

#include "platform/scene/Quat.h"
#include "platform/scene/Vec3.h"

namespace bl {

// A 4x4 matrix of floats, column-major as OpenGL reads it: m[column * 4 + row].
// Points are columns, so `a * b` applies b first.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    static Matrix4 identity() { return {}; }
    static Matrix4 translation(Vec3 t);
    static Matrix4 scaling(Vec3 s);
    static Matrix4 rotation(Quat q);
    // The affine map with the given images of the axes and of the origin.
    static Matrix4 fromAxes(Vec3 x, Vec3 y, Vec3 z, Vec3 origin);
    // View space (x right, y up, z forward, as the world's left-handed axes) to OpenGL clip space;
    // `fieldOfView` is vertical, in degrees. Depth runs from -1 at `nearClip` to 1 at `farClip`.
    static Matrix4 perspective(float fieldOfView, float aspect, float nearClip, float farClip);

    Matrix4 operator*(const Matrix4& o) const;
    Vec3 transformPoint(Vec3 p) const;     // with the perspective divide when w is not 1
    Vec3 transformDirection(Vec3 d) const; // ignores the translation
    Vec3 column(int c) const { return {at(0, c), at(1, c), at(2, c)}; }
    // Inverse of a matrix whose last row is 0 0 0 1; the identity when it is singular.
    Matrix4 affineInverse() const;
    // The matrix that carries normals: inverse transpose of the upper 3x3, as a 4x4 with no translation.
    Matrix4 normalMatrix() const;
    float determinant3() const; // of the upper 3x3: negative when the map mirrors
};

} // namespace bl
