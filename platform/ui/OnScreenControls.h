#pragma once
#include "platform/scene/Component.h"

namespace bl {

// Where the on-screen touch controls belong: the window face shows them, and lets fingers use them,
// only while a component of this kind in the scene is active and enabled and every canvas above it is
// shown. Hiding its object (sitting down at a computer, say) hides the controls; a scene with none,
// such as a menu, shows none.
class OnScreenControls : public Component {
    BL_COMPONENT(OnScreenControls)
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Whether any in the scene is shown now.
    static bool shownIn(const Scene& scene);
};

} // namespace bl
