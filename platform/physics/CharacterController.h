#pragma once
#include <cstdint>
#include <optional>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace bl {

// A walking capsule moved only by move(), never by physics: it slides along walls, climbs steps up
// to `stepOffset` and slopes up to `slopeLimit`, and knows whether it stands on something. It is a
// collider too (always solid, always upright): rays hit it, triggers feel it, dynamic bodies bump
// into it. It passes through triggers and through colliders on its own object and below it (what
// it carries).
//
// `skinWidth` is a shell around the capsule that keeps it off surfaces: with centre.y =
// height / 2 + skinWidth the object's position stands on the ground.
class CharacterController : public Collider {
    BL_COMPONENT(CharacterController)
public:
    enum Flags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

    // The capsule, end to end and across; the object's y scale scales the height, the larger of x
    // and z the radius.
    float height() const { return height_; }
    void setHeight(float h);
    float radius() const { return radius_; }
    void setRadius(float r);

    float skinWidth = 0.08f;
    float stepOffset = 0.3f;
    float slopeLimit = 45; // degrees from level
    std::uint32_t collisionMask = LayerMask::all;

    // Moves by `motion` (world units) as far as the world lets it and returns the Flags touched on
    // the way. Out of the world (disabled, inactive) it does not move.
    int move(Vec3 motion);
    // Whether the last move ended touching something below.
    bool isGrounded() const { return (flags_ & Below) != 0; }
    int collisionFlags() const { return flags_; }
    // The last move's distance over the frame time.
    Vec3 velocity() const { return velocity_; }

    ColliderGeometry geometry() const override;

private:
    struct Capsule;
    struct Attempt;
    Vec3 depenetrate(const Capsule& k, Vec3 centre) const;
    Attempt attempt(const Capsule& k, Vec3 centre, Vec3 motion, bool stepping) const;
    std::optional<RaycastHit> sweep(const Capsule& k, Vec3 centre, Vec3 direction, float distance) const;
    Vec3 slide(const Capsule& k, Vec3 centre, Vec3 motion, float startFeet, int& flags) const;
    bool standsOn(const Capsule& k, Vec3 centre, Vec3 point, Vec3 normal) const;

    float height_ = 2.0f;
    float radius_ = 0.5f;
    int flags_ = None;
    Vec3 velocity_{};
};

} // namespace bl
