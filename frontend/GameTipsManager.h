#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Slider;

// The game scene's settings and hints panel. For now only the look sensitivity the player sets, which
// the view reads each frame.
class GameTipsManager : public Component {
    BL_COMPONENT(GameTipsManager)
public:
    static inline GameTipsManager* Instance = nullptr;

    Ref<Slider> mySensivitySlider;

    void awake() override;
    ~GameTipsManager() override;
};

} // namespace bl
