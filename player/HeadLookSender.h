#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class HeadLook;

// The player's head point: the heads in `headlooks` look at it, and items that must face the player
// measure their angle against it.
class HeadLookSender : public Component {
    BL_COMPONENT(HeadLookSender)
public:
    std::vector<Ref<HeadLook>> headlooks;

    void update() override;
};

} // namespace bl
