/*
 * Keeps one agent's destination and path flags, and leaves the movement itself to the scene's
 * NavigationWorld. Requests change the flags first and then notify the world if the agent is live.
 * The queries derive their answers from those flags and from the crowd membership, so they change
 * nothing.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <limits>

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(NavMeshAgent)

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& t) {
    t.field("speed", &NavMeshAgent::speed);
    t.field("angularSpeed", &NavMeshAgent::angularSpeed);
    t.field("acceleration", &NavMeshAgent::acceleration);
    t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    t.field("radius", &NavMeshAgent::radius);
    t.field("height", &NavMeshAgent::height);
    t.field("isStopped", &NavMeshAgent::isStopped);
    t.operation("setDestination", &NavMeshAgent::setDestination);
    t.operation("warp", &NavMeshAgent::warp);
    t.operation("resetPath", &NavMeshAgent::resetPath);
}

bool NavMeshAgent::setDestination(Vec3 target) {
    // A disabled agent may be given a destination too: it walks there once enabled.
    NavigationWorld& world = world_ ? *world_ : NavigationWorld::of(scene());
    Vec3 onMesh;
    // Leaves before any member is written, which is what keeps the old destination and its path
    // intact on failure.
    if (!world.nearestPoint(target, onMesh)) return false;
    requested_ = target;
    destination_ = onMesh;
    hasDestination_ = true;
    // What was known about the previous path no longer holds, so the agent counts as pending again
    // until a path is known or has failed.
    pathKnown_ = false;
    pathFailed_ = false;
    reachedGoal_ = false;
    if (world_) world_->retarget(*this);
    return true;
}

void NavMeshAgent::warp(Vec3 position) {
    if (world_) {
        world_->warpAgent(*this, position);
    } else {
        // Off the crowd: it is placed where it stands when it goes live.
        transform().setPosition(position);
    }
}

void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    pathKnown_ = false;
    pathFailed_ = false;
    reachedGoal_ = false;
    if (world_) world_->resetAgent(*this);
}

Vec3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : transform().position(); }

// A failed path is neither pending nor present, so both this and hasPath() are false then.
bool NavMeshAgent::pathPending() const { return hasDestination_ && onMesh() && !pathKnown_ && !pathFailed_; }

bool NavMeshAgent::hasPath() const { return hasDestination_ && onMesh() && pathKnown_; }

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    // Infinity also covers a failed path, so arrived() cannot mistake a stale remaining_ for being
    // close.
    if (!hasPath()) return std::numeric_limits<float>::infinity();
    return remaining_;
}

bool NavMeshAgent::arrived() const {
    if (pathPending()) return false;
    // reachedGoal_ keeps the agent arrived even when its remaining distance exceeds the limit;
    // without a destination the distance is 0.
    return (hasPath() && reachedGoal_) || remainingDistance() <= stoppingDistance + NavigationWorld::kArrivalSlack;
}

void NavMeshAgent::onEnable() {
    world_ = &NavigationWorld::of(scene());
    world_->addAgent(*this);
}

void NavMeshAgent::onDisable() {
    if (world_) world_->removeAgent(*this);
}

} // namespace bl
