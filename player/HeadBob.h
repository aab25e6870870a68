#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Vec3.h"

namespace bl {

class HeadBobData;

// The view's bob while walking, owned by the movement component: curves scrolled by the distance
// walked give an offset from the view's rest height.
class HeadBob {
public:
    HeadBob() = default;
    HeadBob(HeadBobData* data, float moveBackwardsSpeedPercent, float moveSideSpeedPercent);

    // Advances the curves by one frame of `dt` seconds of walking (running when `running`), with the
    // raw input's x and y choosing the backwards and sideways factors.
    void ScrollHeadBob(bool running, float inputX, float inputY, float dt);
    // Back to the start of the curves, offset zero.
    void ResetHeadBob();

    float m_xScroll = 0;
    float m_yScroll = 0;
    bool m_resetted = false;
    Vec3 m_finalOffset{};
    float m_currentStateHeight = 0; // the view's rest height

private:
    Ref<HeadBobData> data_;
};

} // namespace bl
