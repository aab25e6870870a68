#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "player/PerlinNoiseScroller.h"

namespace bl {

class PerlinNoiseData;

// The view's idle breathing: Perlin noise on its object's local position, rotation or both, on the
// axes whose flags are set.
class CameraBreathing : public Component {
    BL_COMPONENT(CameraBreathing)
public:
    Ref<PerlinNoiseData> data;
    bool x = true;
    bool y = true;
    bool z = true;

    const PerlinNoiseScroller& scroller() const { return scroller_; }

    void awake() override;
    void lateUpdate() override;

private:
    PerlinNoiseScroller scroller_;
};

} // namespace bl
