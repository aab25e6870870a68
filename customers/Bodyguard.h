#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class NavMeshAgent;

// The hired bodyguard keeps his post by the cafe's door, facing the way the post faces: he walks
// back to it on the navigation mesh whenever he is pushed off it.
class Bodyguard : public Component {
    BL_COMPONENT(Bodyguard)
public:
    static constexpr float kAtPost = 0.3f;

    Ref<GameObject> post;
    Ref<NavMeshAgent> myAgent;

    void update() override;
    // Whether he stands at his post.
    bool atPost() const;
};

} // namespace bl
