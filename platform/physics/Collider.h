#pragma once
#include "platform/physics/ColliderGeometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/Vec3.h"

namespace bl {

class PhysicsWorld;
class Rigidbody;

// The base of every collider: a shape on an object that rays, bodies and triggers meet. A collider is
// in its scene's physics world while it is active and enabled. With a Rigidbody on its object or
// above it, it moves with that body; without one it is static and follows its Transform, which
// game code may move at any time. A trigger is met by nothing: it reports what enters and leaves it.
//
// Setters take effect before the next physics step or query.
class Collider : public Component {
    BL_COMPONENT(Collider)
public:
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool on);
    // Centre of the shape in the object's own space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    // The nearest Rigidbody on this object or above it that is in the world; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    bool inWorld() const { return world_ != nullptr; }

    // The shape in the object's space, before the object's scale.
    virtual ColliderGeometry geometry() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Subclasses call this when a field the shape depends on changes.
    void shapeChanged();
    PhysicsWorld* physicsWorld() const { return world_; }

    template <class T> static void describeCollider(TypeBuilder<T>& t) {
        t.template property<bool>("isTrigger", &Collider::isTrigger, &Collider::setTrigger);
        t.template property<Vec3>("center", &Collider::center, &Collider::setCenter);
    }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    bool isTrigger_ = false;
    Vec3 center_{};
};

} // namespace bl
