#pragma once
#include "platform/physics/Collider.h"

namespace bl {

// A box of `size` (full extents, before the object's scale) around the centre.
class BoxCollider : public Collider {
    BL_COMPONENT(BoxCollider)
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

    ColliderGeometry geometry() const override;

private:
    Vec3 size_{1, 1, 1};
};

} // namespace bl
