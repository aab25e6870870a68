#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;

// The full-screen fade: FaderOn darkens the screen, FaderOff clears it and then hides the fade object.
class FaderManager : public Component {
    BL_COMPONENT(FaderManager)
public:
    static inline FaderManager* Instance = nullptr;

    Ref<Animator> fader; // on the fade object; bool "on"

    void FaderOn();
    void FaderOff();

    void awake() override;
    // The scene opens by fading in from dark.
    void start() override;
    ~FaderManager() override;

private:
    Routine fadeOut();
    RoutineId fading_ = 0;
};

} // namespace bl
