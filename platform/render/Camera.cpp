/*
 * Converts points between screen and world for a perspective camera and picks the scene's current
 * one. Both conversions take their vertical angle from fieldOfViewAt() for the same view aspect,
 * so they stay inverses of each other; a change to one must be matched in the other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Camera)

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("aspect", &Camera::aspect);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("depth", &Camera::depth);
    t.field("sky", &Camera::sky);
    t.field("keptAspect", &Camera::keptAspect);
}

float Camera::fieldOfViewAt(float viewAspect) const {
    // A view narrower than keptAspect gets a taller angle, which keeps the width seen at
    // keptAspect. With 90 degrees, keptAspect 2 and a square view, halfTan is 1 * 2 / 1 = 2,
    // giving about 127 degrees. The negated tests also catch NaN.
    if (!(viewAspect > 0) || !(keptAspect > 0) || viewAspect >= keptAspect) return fieldOfView;
    constexpr float toRadians = std::numbers::pi_v<float> / 360.0f; // half the angle, in radians
    const float halfTan = std::tan(fieldOfView * toRadians) * keptAspect / viewAspect;
    return std::min(std::atan(halfTan) / toRadians, 179.0f);
}

namespace {
float viewAspect(float width, float height, float otherwise) { return width > 0 && height > 0 ? width / height : otherwise; }
} // namespace

Vec3 Camera::screenToWorldPoint(Vec3 screen, float screenWidth, float screenHeight) const {
    // screen.z is the distance along the view direction.
    const float a = viewAspect(screenWidth, screenHeight, aspect);
    float halfH = std::tan(fieldOfViewAt(a) * std::numbers::pi_v<float> / 360.0f) * screen.z;
    float halfW = halfH * a;
    // Maps pixels to -1..1: x 600 of 800 gives 0.5. A screen without width counts as its centre.
    float nx = screenWidth > 0 ? screen.x / screenWidth * 2 - 1 : 0;
    float ny = screenHeight > 0 ? screen.y / screenHeight * 2 - 1 : 0;
    return transform().transformPoint({nx * halfW, ny * halfH, screen.z});
}

Vec3 Camera::worldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const {
    const Vec3 local = transform().inverseTransformPoint(world);
    const float a = viewAspect(screenWidth, screenHeight, aspect);
    const float tanHalf = std::tan(fieldOfViewAt(a) * std::numbers::pi_v<float> / 360.0f);
    // Avoids dividing by zero for a point in the camera's own plane. Points behind pass through
    // with negative z and mirrored x and y, so callers must check z.
    if (std::abs(local.z) < 1e-6f || tanHalf <= 0 || a <= 0) return {screenWidth / 2, screenHeight / 2, local.z};
    const float nx = local.x / (local.z * tanHalf * a);
    const float ny = local.y / (local.z * tanHalf);
    return {(nx + 1) / 2 * screenWidth, (ny + 1) / 2 * screenHeight, local.z};
}

Camera* Camera::current(const Scene& scene) {
    Camera* best = nullptr;
    // On equal depth the first camera found stays; without cameras the result is null.
    for (Camera* camera : scene.findComponents<Camera>())
        if (!best || camera->depth > best->depth) best = camera;
    return best;
}

} // namespace bl
