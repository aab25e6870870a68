#pragma once
#include "platform/scene/Vec3.h"

namespace bl {

class Collider;
class GameObject;
class Rigidbody;

// What a ray, sphere or capsule cast struck. `distance` is how far the ray (or the swept shape's
// centre) travelled; `normal` is the struck surface's, pointing back towards the caster.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;    // the collider's object
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

} // namespace bl
