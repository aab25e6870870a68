#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

// The hands lag behind the view's turning: the mouse's motion pushes them the other way, within a
// limit, and they ease back to where they rest.
class Sway : public Component {
    BL_COMPONENT(Sway)
public:
    float amount = 0.055f;
    float maxAmount = 0.09f;
    float smooth = 3;

    Vec3 restPosition() const { return rest_; }

    void start() override;
    void update() override;

private:
    Vec3 rest_{};
};

} // namespace bl
