#pragma once
#include "platform/scene/Component.h"

namespace bl {

// The highlight on an object the player looks at: while enabled, every renderer of the object and its
// parts draws its outline. Enabling and disabling it switches the highlight on and off.
class Outline : public Component {
    BL_COMPONENT(Outline)
public:
    void onEnable() override;
    void onDisable() override;

private:
    void show(bool on);
};

} // namespace bl
