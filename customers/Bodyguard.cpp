/*
 * Each frame compares the figure's place with the post and either sends the agent there or, on
 * arrival, drops the path and turns the figure the way the post is turned.
 */
#include "customers/Bodyguard.h"

#include <cmath>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Bodyguard)

void Bodyguard::describe(TypeBuilder<Bodyguard>& t) {
    t.field("post", &Bodyguard::post);
    t.field("myAgent", &Bodyguard::myAgent);
}

bool Bodyguard::atPost() const {
    const GameObject* p = post;
    if (!p) return false;
    const Vec3 a = transform().position();
    const Vec3 b = p->transform().position();
    // Height is left out, so a post marker set above or below the floor still counts as reached
    // within 0.3.
    return std::hypot(a.x - b.x, a.z - b.z) <= kAtPost;
}

void Bodyguard::update() {
    GameObject* p = post;
    if (!p) return;
    NavMeshAgent* agent = myAgent;
    if (!atPost()) {
        // The way is asked for once: asking every frame would plan the path afresh each time.
        if (!agent) transform().setPosition(p->transform().position());
        else if (!agent->hasDestination()) agent->setDestination(p->transform().position());
        return;
    }
    if (agent && agent->hasDestination()) agent->resetPath();
    transform().setRotation(p->transform().rotation());
}

} // namespace bl
