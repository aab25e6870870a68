#pragma once
#include <optional>

#include "platform/scene/Component.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Vec3.h"

namespace bl {

class PhysicsWorld;

// A body that moves its object under physics: the colliders on its object and below it (down to
// the next Rigidbody) make its shape. A dynamic body owns its Transform: the physics step writes
// the pose back, and a pose written by game code teleports the body. A kinematic body does not
// fall or feel forces; it follows its Transform (a teleport) or movePosition (a move with velocity
// over the next fixed step) and pushes dynamic bodies aside.
//
// Setters take effect before the next physics step or query. velocity() reads the body as of the
// last fixed step; forces, velocity changes and moves are applied at the next one.
class Rigidbody : public Component {
    BL_COMPONENT(Rigidbody)
public:
    float mass() const { return mass_; }
    void setMass(float m);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // Linear and angular damping per second (0: none).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 w);

    // Applied at the next fixed step; see ForceMode. Kinematic bodies ignore forces.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    // A sleeping body rests until something touches, pushes or moves it.
    bool isSleeping() const { return sleeping_; }
    void sleep();
    void wakeUp();

    bool inWorld() const { return world_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    enum class SleepRequest { None, Sleep, Wake };
    void changed();

    PhysicsWorld* world_ = nullptr;
    float mass_ = 1;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;

    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    bool sleeping_ = false;
    // Waiting for the next fixed step.
    bool velocitySet_ = false;
    bool angularVelocitySet_ = false;
    Vec3 force_{}, impulse_{}, velocityChange_{}, acceleration_{};
    std::optional<Vec3> targetPosition_;
    std::optional<Quat> targetRotation_;
    SleepRequest sleepRequest_ = SleepRequest::None;
};

} // namespace bl
