#pragma once
#include "platform/physics/Collider.h"

namespace bl {

// A capsule `height` long end to end (caps included) along axis `direction` (0, 1, 2 = x, y, z),
// `radius` thick. The object's scale along that axis scales the height, the larger of the other two
// the radius.
class CapsuleCollider : public Collider {
    BL_COMPONENT(CapsuleCollider)
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis); // clamped to 0..2

    ColliderGeometry geometry() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace bl
