#pragma once
#include <cstdint>
#include <optional>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class GameObject;

// Opens doors in front of a character: each frame a ray 0.7 units long from the eye point along its
// forward direction; a collider tagged "door" whose animator's bool "open" is false gets it set
// true, with the "doorOpen" sound on this object's AudioSource. It never closes a door.
class CivilEyeRay : public Component {
    BL_COMPONENT(CivilEyeRay)
public:
    static constexpr float kReach = 0.7f;
    Ref<GameObject> eyePositions; // the eye point and its forward direction; unset: this object
    std::uint32_t _myLayer = LayerMask::all;

    // Late, after the frame's moves: the rays of all the characters then share one physics sync.
    void lateUpdate() override;

private:
    std::optional<RaycastHit> hit_;
};

} // namespace bl
