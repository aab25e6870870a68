/*
 * Holds a body's settings and the requests made of it between physics steps. Changed settings such
 * as mass or drag are passed to the world at once through changed(), while velocities, forces,
 * moves and sleep requests only wait in fields that PhysicsWorld, a friend, can read. Enabling the
 * component adds it to the scene's world; disabling or destroying it takes it out through world_.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Rigidbody)

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.property<float>("mass", &Rigidbody::mass, &Rigidbody::setMass);
    t.property<bool>("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setKinematic);
    t.property<bool>("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity);
    t.property<float>("drag", &Rigidbody::drag, &Rigidbody::setDrag);
    t.property<float>("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
    t.property<bool>("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::setFreezeRotation);
    t.property<Vec3>("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
    t.property<Vec3>("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity);
    t.property<bool>("sleeping", &Rigidbody::isSleeping, [](Rigidbody& rb, bool on) { on ? rb.sleep() : rb.wakeUp(); });
    t.operation("sleep", &Rigidbody::sleep);
    t.operation("wakeUp", &Rigidbody::wakeUp);
}

void Rigidbody::changed() {
    // world_ is null while the body is in no world; the new value then just stays in its field.
    if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setMass(float m) {
    if (mass_ == m) return;
    mass_ = m;
    changed();
}

void Rigidbody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    changed();
}

void Rigidbody::setUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    changed();
}

void Rigidbody::setDrag(float d) {
    if (drag_ == d) return;
    drag_ = d;
    changed();
}

void Rigidbody::setAngularDrag(float d) {
    if (angularDrag_ == d) return;
    angularDrag_ = d;
    changed();
}

void Rigidbody::setFreezeRotation(bool on) {
    if (freezeRotation_ == on) return;
    freezeRotation_ = on;
    changed();
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    // The flag tells a requested velocity, even zero, from one the last step left in velocity_.
    velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    angularVelocitySet_ = true;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    switch (mode) {
    // Each mode keeps its own sum: Force with (0, 10, 0) and then (0, 5, 0) adds 15 to force_ in
    // y.
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Impulse: impulse_ += force; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    }
}

void Rigidbody::movePosition(Vec3 position) { targetPosition_ = position; }
void Rigidbody::moveRotation(Quat rotation) { targetRotation_ = rotation.normalized(); }

void Rigidbody::sleep() {
    sleeping_ = true;
    // One request is kept, so the last call wins: sleep() then wakeUp() before a step leaves Wake.
    sleepRequest_ = SleepRequest::Sleep;
}

void Rigidbody::wakeUp() {
    sleeping_ = false;
    sleepRequest_ = SleepRequest::Wake;
}

void Rigidbody::onEnable() { PhysicsWorld::of(scene()).addBody(*this); }

void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (world_) world_->removeBody(*this);
}

} // namespace bl
