/*
 * Ties a collider to its scene's physics world: enabling adds it, disabling or destroying removes
 * it, and setters report changes in between through shapeChanged(). The link is world_, null while
 * the collider is out of the world.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace bl {

BL_DEFINE_TYPE(Collider)

void Collider::describe(TypeBuilder<Collider>& t) { describeCollider(t); }

void Collider::setTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider::setCenter(Vec3 c) {
    if (center_ == c) return;
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    // Out of the world there is nothing to notify; the new value simply stays in its field.
    if (world_) world_->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A body that is not in the world (disabled, inactive) holds nothing: look further up.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->inWorld()) return rb;
    return nullptr;
}

void Collider::onEnable() { PhysicsWorld::of(scene()).addCollider(*this); }

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::onDestroy() {
    // A collider that was never enabled still has a null world_ here.
    if (world_) world_->removeCollider(*this);
}

} // namespace bl
