/*
 * Walks a figure between waypoints. Each frame update either keeps it going towards
 * walkPos[randCount] or, on the first frame of arrival, stops it and schedules newRandCount, whose
 * new index starts the next walk. The agent's speed doubles as the record of whether the arrival
 * has been handled.
 */
#include "customers/Chef.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"

namespace bl {

BL_DEFINE_TYPE(Chef)

void Chef::describe(TypeBuilder<Chef>& t) {
    t.field("walkPos", &Chef::walkPos);
    t.field("anim", &Chef::anim);
    t.field("myAgent", &Chef::myAgent);
    t.field("randCount", &Chef::randCount);
    t.operation("newRandCount", &Chef::newRandCount);
}

void Chef::start() {
    if (!walkPos.empty()) randCount = engine().random().range(0, static_cast<int>(walkPos.size()));
}

void Chef::update() {
    if (randCount < 0 || randCount >= static_cast<int>(walkPos.size())) return;
    GameObject* target = walkPos[randCount];
    NavMeshAgent* agent = myAgent;
    if (!target || !agent) return;
    const Vec3 to = target->transform().position();
    const Vec3 at = transform().position();
    const float d = std::hypot(to.x - at.x, to.z - at.z);
    // A waypoint a little off the walking mesh is reached at the mesh's nearest point.
    const bool agentThere = walkingTo_ == randCount && agent->hasDestination() && !agent->pathPending() &&
                            agent->arrived();
    if (d > kArrived && !agentThere) {
        // The way is asked for once per waypoint; asking every frame would replan the path each time.
        if (walkingTo_ != randCount || !agent->hasDestination()) {
            // The index is recorded only when the agent accepts the destination, so a refused
            // request is tried again on the next frame.
            if (agent->setDestination(to)) walkingTo_ = randCount;
        }
        agent->speed = 1;
        if (Animator* a = anim) a->setBool("walk", true);
        return;
    }
    // Speed 0 means this arrival was already handled; without the check each frame of waiting
    // would schedule another newRandCount.
    if (agent->speed == 0) return;
    // Just arrived.
    agent->speed = 0;
    if (Animator* a = anim) a->setBool("walk", false);
    const std::string& name = target->name();
    if (name == "3") {
        invoke("newRandCount", 6);
        transform().setRotation(target->transform().rotation());
    } else if (name == "2" || name == "1") {
        if (engine().random().value() > 0.5f) {
            if (Animator* a = anim) a->setTrigger("pickup");
            invoke("newRandCount", 6);
        } else {
            invoke("newRandCount", 3);
        }
    }
}

void Chef::newRandCount() {
    const int n = static_cast<int>(walkPos.size());
    if (n < 2) return; // with one waypoint there is no other to take
    // The redraw ends only because there are at least two waypoints: with 3 of them and index 1,
    // it repeats until 0 or 2 comes.
    int next = randCount;
    while (next == randCount) next = engine().random().range(0, n);
    randCount = next;
}

} // namespace bl
