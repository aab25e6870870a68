/*
 * Ties a joint's lifetime to its scene's PhysicsWorld, which sets and clears `world_`.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace bl {

BL_DEFINE_TYPE(Joint)

void Joint::describe(TypeBuilder<Joint>& t) { describeJoint(t); }

void Joint::onEnable() { PhysicsWorld::of(scene()).addJoint(*this); }

void Joint::onDisable() {
    if (world_) world_->removeJoint(*this);
}

// After onDisable has removed it, `world_` is null and this does nothing.
void Joint::onDestroy() {
    if (world_) world_->removeJoint(*this);
}

} // namespace bl
