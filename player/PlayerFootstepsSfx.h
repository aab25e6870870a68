#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/physics/LayerMask.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;
class AudioSource;
class FirstPersonController;
class GameObject;
class ItemMove;

// The player's footsteps: wooden steps on a floor tagged "floor", outdoor steps anywhere else, at the
// walking or the running pace; it also tells the hands whether to play their running pose.
class PlayerFootstepsSfx : public Component {
    BL_COMPONENT(PlayerFootstepsSfx)
public:
    std::vector<AudioClip> footStepsClip;     // outdoor ("asphalt")
    std::vector<AudioClip> woodfootStepsClip; // on a wooden floor
    Ref<AudioSource> mySource;
    Ref<FirstPersonController> playerMotor;
    Ref<Animator> handAnim;
    Ref<ItemMove> itemMove; // none: the scene's ItemMove
    float runDelay = 0.3f;  // seconds between steps
    float walkDelay = 0.5f;
    bool sfx = false;       // a step is pending
    Ref<GameObject> footRayPos;
    std::uint32_t rayLayer = LayerMask::all;
    std::string footType = "floor";

    void update() override;

private:
    Routine Step(float delay);
};

} // namespace bl
