#pragma once
#include <string>
#include <vector>

#include "platform/physics/ContactPoint.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Collider;
class GameObject;

// A report of two colliders that started touching, as heard by one side.
struct Collision {
    GameObject* other = nullptr;       // the object of the collider touched
    Collider* otherCollider = nullptr;
    std::string otherTag;
    std::string otherName;
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity{};           // the other body's velocity minus this one's, before the impact
};

} // namespace bl
