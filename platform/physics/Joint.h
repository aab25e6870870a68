#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/Vec3.h"

namespace bl {

class PhysicsWorld;
class Rigidbody;

// The base of the joints: ties the Rigidbody on this object to `connectedBody` (unset: to the world)
// at `anchor` (a point in this object's space), about `axis` (a direction in this object's space).
// The pose the two bodies have when the joint first enters the world is its rest pose, which the
// limits are measured from. A joint whose two sides are both kinematic or static holds nothing: it
// takes effect once one side is dynamic.
//
// The fields are read when the joint enters the world; to change them, disable and enable it.
class Joint : public Component {
    BL_COMPONENT(Joint)
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor{};
    Vec3 axis{1, 0, 0};

    bool inWorld() const { return world_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    template <class T> static void describeJoint(TypeBuilder<T>& t) {
        t.template field<Ref<Rigidbody>>("connectedBody", &Joint::connectedBody);
        t.template field<Vec3>("anchor", &Joint::anchor);
        t.template field<Vec3>("axis", &Joint::axis);
    }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

} // namespace bl
