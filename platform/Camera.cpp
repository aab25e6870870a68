/*
 * Converts points on the screen into world space through a perspective view, and picks the scene's
 * current camera by depth.
 */
#include "platform/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Camera)

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("aspect", &Camera::aspect);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("depth", &Camera::depth);
}

// `fieldOfView` is the full vertical angle in degrees, so pi / 360 halves it and turns it into
// radians: 90 at distance 2 gives halfH = 2. A screen size of zero yields the view's centre.
Vec3 Camera::screenToWorldPoint(Vec3 screen, float screenWidth, float screenHeight) const {
    // screen.z is the distance along the view direction.
    float halfH = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f) * screen.z;
    float halfW = halfH * aspect;
    float nx = screenWidth > 0 ? screen.x / screenWidth * 2 - 1 : 0;
    float ny = screenHeight > 0 ? screen.y / screenHeight * 2 - 1 : 0;
    return transform().transformPoint({nx * halfW, ny * halfH, screen.z});
}

Camera* Camera::current(const Scene& scene) {
    Camera* best = nullptr;
    // The strict comparison keeps the first camera found on equal depths; a scene without cameras
    // gives null.
    for (Camera* camera : scene.findComponents<Camera>())
        if (!best || camera->depth > best->depth) best = camera;
    return best;
}

} // namespace bl
