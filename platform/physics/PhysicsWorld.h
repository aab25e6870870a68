#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/ContactPoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Vec3.h"

namespace bl {

class CharacterController;
class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Scene;

// A scene's physics: the colliders and bodies that are active and enabled, mirrored into Bullet.
//
// Each fixed step (after the components' fixedUpdate) it steps the simulation by the fixed dt,
// writes the dynamic bodies' poses to their Transforms, then reports, to every component of the
// objects involved (the collider's object and, if different, its body's object):
//   - onTriggerExit, then onTriggerEnter, once per pair of trigger and collider that stopped or
//     started overlapping. At least one side must be a Rigidbody's collider or a character.
//   - onCollisionEnter once per pair of colliders that started touching (one side dynamic).
// Disabled components hear the reports too, as they may want to enable themselves; destroyed ones
// do not. A collider that leaves the world (disabled, deactivated or destroyed) while overlapping
// a trigger makes the side that stays hear onTriggerExit at once; the leaving side hears nothing.
//
// Before every step and query, whatever moved since (Scene::transformEpoch) is pushed to Bullet, so
// game code may move static colliders and kinematic bodies at any time. Casts and overlaps test
// the colliders on layers in `mask`; triggers only when asked. A cast does not hit a collider that
// it starts inside. Casts longer than 10 000 units are cut to that length.
//
// Joints (HingeJoint, ConeTwistJoint) tie bodies together as Bullet constraints; they are built
// after the bodies and rebuilt whenever one of their bodies is (a body turned dynamic, say).
class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's world, made on first use.
    static PhysicsWorld& of(Scene& scene);

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      std::uint32_t mask = LayerMask::all, bool hitTriggers = false);
    // One hit per collider, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       std::uint32_t mask = LayerMask::all, bool hitTriggers = false);
    // A ball of `radius` swept from `origin`; `distance` is how far its centre travelled.
    std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         std::uint32_t mask = LayerMask::all, bool hitTriggers = false);
    // A capsule whose cap centres are `point1` and `point2`, swept along `direction`.
    std::optional<RaycastHit> capsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                          float maxDistance, std::uint32_t mask = LayerMask::all,
                                          bool hitTriggers = false);
    // The colliders that a ball overlaps, in the order they entered the world.
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, std::uint32_t mask = LayerMask::all,
                                         bool hitTriggers = false);

    void fixedStep(double dt) override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend class Joint;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void bodyChanged(Rigidbody& rb);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);

    // For the character controller: queries that pass through everything on `ignore` and below it.
    // The sweep also reports what the capsule already touches at its start, so that it never
    // slides into a wall it grazes.
    std::optional<RaycastHit> sweepCapsule(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                           float maxDistance, std::uint32_t mask, const GameObject* ignore);
    // Where the capsule overlaps solid colliders; normals point out of them towards the capsule.
    std::vector<ContactPoint> capsuleContacts(Vec3 point1, Vec3 point2, float radius, std::uint32_t mask,
                                              const GameObject* ignore);
    std::optional<RaycastHit> raycastIgnoring(Vec3 origin, Vec3 direction, float maxDistance,
                                              std::uint32_t mask, const GameObject* ignore);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace bl
