#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// A developer's switch: keypad 8 swaps the player's camera for the free-fly camera and back; keypad 1
// to 6 apply the decoration's six presentation looks (ForTrailer1..6 of the decoration panel).
class GameCameraChanger : public Component {
    BL_COMPONENT(GameCameraChanger)
public:
    Ref<GameObject> playerCamera;
    Ref<GameObject> freeFlyCamera;
    // The object holding the decoration panel; its ForTrailerN operations are called by name.
    Ref<GameObject> wallColorsPanel;

    void update() override;
};

} // namespace bl
