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

float Camera::shownFieldOfView() const {
    if (!(aspect > 0) || !(keptAspect > 0) || aspect >= keptAspect) return fieldOfView;
    constexpr float toRadians = std::numbers::pi_v<float> / 360.0f; // half the angle, in radians
    const float halfTan = std::tan(fieldOfView * toRadians) * keptAspect / aspect;
    return std::min(std::atan(halfTan) / toRadians, 179.0f);
}

Vec3 Camera::screenToWorldPoint(Vec3 screen, float screenWidth, float screenHeight) const {
    // screen.z is the distance along the view direction.
    float halfH = std::tan(shownFieldOfView() * std::numbers::pi_v<float> / 360.0f) * screen.z;
    float halfW = halfH * aspect;
    float nx = screenWidth > 0 ? screen.x / screenWidth * 2 - 1 : 0;
    float ny = screenHeight > 0 ? screen.y / screenHeight * 2 - 1 : 0;
    return transform().transformPoint({nx * halfW, ny * halfH, screen.z});
}

Vec3 Camera::worldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const {
    const Vec3 local = transform().inverseTransformPoint(world);
    const float tanHalf = std::tan(shownFieldOfView() * std::numbers::pi_v<float> / 360.0f);
    if (std::abs(local.z) < 1e-6f || tanHalf <= 0 || aspect <= 0) return {screenWidth / 2, screenHeight / 2, local.z};
    const float nx = local.x / (local.z * tanHalf * aspect);
    const float ny = local.y / (local.z * tanHalf);
    return {(nx + 1) / 2 * screenWidth, (ny + 1) / 2 * screenHeight, local.z};
}

Camera* Camera::current(const Scene& scene) {
    Camera* best = nullptr;
    for (Camera* camera : scene.findComponents<Camera>())
        if (!best || camera->depth > best->depth) best = camera;
    return best;
}

} // namespace bl
