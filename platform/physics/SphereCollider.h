#pragma once
#include "platform/physics/Collider.h"

namespace bl {

// A ball of `radius` around the centre; the object's largest scale axis scales it.
class SphereCollider : public Collider {
    BL_COMPONENT(SphereCollider)
public:
    float radius() const { return radius_; }
    void setRadius(float r);

    ColliderGeometry geometry() const override;

private:
    float radius_ = 0.5f;
};

} // namespace bl
