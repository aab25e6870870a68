#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace bl {

// A group of on-screen touch controls that belong to a part of the interface: the window face shows
// the controls it names, and lets fingers use them, only while it is shown (active and enabled, every
// canvas above it shown). Hiding its object (sitting down at a computer, say) hides them. Controls are
// named as the bindings file names them: buttons by name, sticks and look areas by their x axis. A
// control that no group in the scene names always shows, unless an exclusive group is shown: that one
// hides every control it does not name (a menu's, naming none, hides them all).
class OnScreenControls : public Component {
    BL_COMPONENT(OnScreenControls)
public:
    std::vector<std::string> controls;
    bool exclusive = false;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool shown() const;
    // Whether a shown exclusive group leaves the control out, or the control is named by some group of
    // the scene and none of the groups naming it is shown.
    static bool hides(const Scene& scene, std::string_view control);
};

} // namespace bl
