#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Scene;

// A view of the world. The window face draws through the active camera with the highest depth.
class Camera : public Component {
    BL_COMPONENT(Camera)
public:
    float fieldOfView = 60; // vertical, degrees
    float aspect = 16.0f / 9.0f;
    float nearClip = 0.05f;
    float farClip = 500;
    int depth = 0;
    // Where nothing is drawn, a sky shading from the horizon's haze to a deeper blue overhead,
    // instead of the plain clear colour.
    bool sky = false;

    // 0 keeps the vertical angle at every aspect. Above 0, a view narrower than this aspect (a phone held
    // upright, say) widens its vertical angle instead of showing a slit: the horizontal angle stays what
    // fieldOfView gives at keptAspect.
    float keptAspect = 0;
    // The vertical angle the camera draws with at its aspect, in degrees (see keptAspect).
    float shownFieldOfView() const { return fieldOfViewAt(aspect); }
    // The vertical angle it would draw with on a view of `viewAspect` (width over height).
    float fieldOfViewAt(float viewAspect) const;

    // The world point under a screen point (pixels from the bottom left) at `distance` in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screen, float screenWidth, float screenHeight) const;
    // The other way: the screen point (pixels from the bottom left) where a world point shows, with z
    // its distance in front of the camera (negative behind it). Both project onto a screen of the
    // size given, whatever view the window last drew (a picture taken at another size, say); without
    // a size they use `aspect`, which the window keeps equal to its viewport's.
    Vec3 worldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const;

    // The camera the window draws through: of the enabled cameras on objects active in the hierarchy,
    // the one with the highest depth (the first in scene order among equals); null when there is none.
    static Camera* current(const Scene& scene);
};

} // namespace bl
