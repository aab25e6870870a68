#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// Every sweep stops this short of what it hit, so that the next one starts clear of it.
constexpr float kBackoff = 0.002f;
constexpr float kMinMove = 1e-5f;
constexpr int kSlideIterations = 5;
constexpr int kDepenetrations = 4;
// A contact whose normal points at least this much upwards touches the lower cap.
constexpr float kBelow = 0.05f;

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

// The capsule as it moves: its centre is passed around, the rest stays.
struct CharacterController::Capsule {
    PhysicsWorld* world;
    const GameObject* self;
    std::uint32_t mask;
    float radius; // skin included
    float half;   // from the centre to each cap's centre
    float stepOffset;
    float cosSlope;
    float feet() const { return half + radius; } // from the centre to the bottom of the skin
};

struct CharacterController::Attempt {
    Vec3 centre;
    int flags = None;
    bool climbedTooFar = false; // a step up that ended on a steep slope or above the step offset
};

BL_DEFINE_TYPE(CharacterController)

void CharacterController::describe(TypeBuilder<CharacterController>& t) {
    describeCollider(t);
    t.property<float>("height", &CharacterController::height, &CharacterController::setHeight);
    t.property<float>("radius", &CharacterController::radius, &CharacterController::setRadius);
    t.field("skinWidth", &CharacterController::skinWidth);
    t.field("stepOffset", &CharacterController::stepOffset);
    t.field("slopeLimit", &CharacterController::slopeLimit);
    t.field("collisionMask", &CharacterController::collisionMask);
    t.operation("move", &CharacterController::move);
}

void CharacterController::setHeight(float h) {
    if (height_ == h) return;
    height_ = h;
    shapeChanged();
}

void CharacterController::setRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    shapeChanged();
}

ColliderGeometry CharacterController::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center();
    g.radius = radius_;
    g.height = height_;
    g.axis = 1;
    return g;
}

std::optional<RaycastHit> CharacterController::sweep(const Capsule& k, Vec3 centre, Vec3 direction,
                                                     float distance) const {
    const Vec3 up = Vec3::up() * k.half;
    return k.world->sweepCapsule(centre + up, centre - up, k.radius, direction, distance, k.mask, k.self);
}

int CharacterController::move(Vec3 motion) {
    const bool wasGrounded = isGrounded();
    flags_ = None;
    velocity_ = {};
    PhysicsWorld* world = physicsWorld();
    if (!world || !finite(motion)) return flags_;

    Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const float r = std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.z));
    const float h = std::max(std::fabs(height_) * std::fabs(s.y), 2 * r);
    const Capsule k{world,
                    &gameObject(),
                    collisionMask,
                    r + std::max(skinWidth, 0.0f),
                    0.5f * h - r,
                    std::max(stepOffset, 0.0f),
                    std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * std::numbers::pi_v<float> / 180.0f)};
    const Vec3 offset = t.rotation() * Vec3::scale(s, center());
    const Vec3 start = t.position() + offset;

    // Out of anything that moved into the capsule first, so that no sweep starts stuck.
    const Vec3 centre = depenetrate(k, start);
    // Steps are climbed only when walking on something, not when jumping or falling.
    const bool stepping = wasGrounded && k.stepOffset > 0 && motion.y <= 0 && level(motion).sqrLength() > kMinMove * kMinMove;
    Attempt a = attempt(k, centre, motion, stepping);
    if (stepping && a.climbedTooFar) {
        a = attempt(k, centre, motion, false);
    } else if (stepping) {
        // Lifted by the step, the head can catch on a low edge (a lintel) that the capsule clears
        // when it keeps its height: then walking on without the step gets further.
        Attempt flat = attempt(k, centre, motion, false);
        const Vec3 dir = level(motion).normalized();
        if (Vec3::dot(flat.centre - a.centre, dir) > 1e-3f) a = flat;
    }

    flags_ = a.flags;
    t.setPosition(a.centre - offset);
    const double dt = engine().time().deltaTime;
    if (dt > 0) velocity_ = (a.centre - start) / static_cast<float>(dt);
    return flags_;
}

// Up by the step offset (or the upward motion), across with sliding, then down again by what was
// climbed plus the downward motion.
CharacterController::Attempt CharacterController::attempt(const Capsule& k, Vec3 centre, Vec3 motion,
                                                          bool stepping) const {
    Attempt out{centre};
    const float startFeet = centre.y - k.feet();
    float climbed = 0;
    const float up = motion.y > 0 ? motion.y : (stepping ? k.stepOffset : 0.0f);
    if (up > 0) {
        auto hit = sweep(k, out.centre, Vec3::up(), up);
        const float d = hit ? std::max(0.0f, hit->distance - kBackoff) : up;
        if (hit && motion.y > 0) out.flags |= Above;
        out.centre.y += d;
        if (motion.y <= 0) climbed = d;
    }

    out.centre = slide(k, out.centre, level(motion), startFeet, out.flags);

    const float down = climbed + std::max(0.0f, -motion.y);
    if (down > 0) {
        auto hit = sweep(k, out.centre, -Vec3::up(), down);
        if (hit) {
            out.centre.y -= std::max(0.0f, hit->distance - kBackoff);
            if (hit->normal.y > kBelow) out.flags |= Below;
            // Coming down on an edge higher than a step, or on a steep slope, is no step.
            if (stepping && out.centre.y - k.feet() > startFeet + 1e-3f &&
                (hit->point.y - startFeet > k.stepOffset + 1e-3f || !standsOn(k, out.centre, hit->point, hit->normal)))
                out.climbedTooFar = true;
        } else {
            out.centre.y -= down;
        }
    }
    if (stepping && out.centre.y - k.feet() - startFeet > k.stepOffset + 1e-3f) out.climbedTooFar = true;
    return out;
}

// Collide and slide: on each hit, keep what is left of the motion along the surface. Walls, steep
// slopes and anything higher above the feet than a step count as upright walls, so that sliding
// along them never lifts the capsule; a walkable slope carries it up.
Vec3 CharacterController::slide(const Capsule& k, Vec3 centre, Vec3 motion, float startFeet, int& flags) const {
    Vec3 remaining = motion;
    if (remaining.sqrLength() < kMinMove * kMinMove) return centre;
    const Vec3 intent = remaining.normalized();
    Vec3 previous{};
    for (int i = 0; i < kSlideIterations; ++i) {
        const float len = remaining.length();
        if (len < kMinMove) break;
        const Vec3 dir = remaining / len;
        auto hit = sweep(k, centre, dir, len);
        if (!hit) {
            centre += remaining;
            break;
        }
        const float travel = std::max(0.0f, hit->distance - kBackoff);
        centre += dir * travel;
        remaining = dir * (len - travel);

        Vec3 n = hit->normal;
        const bool floor = n.y >= k.cosSlope && hit->point.y - startFeet <= k.stepOffset + 1e-3f;
        if (floor) {
            flags |= Below;
        } else {
            flags |= n.y < -kBelow ? Above : Sides;
            const Vec3 upright = level(n);
            if (upright.sqrLength() > 1e-8f) n = upright.normalized();
        }
        remaining -= n * Vec3::dot(remaining, n);
        // In a corner, go along the crease of the two surfaces rather than back into the first.
        if (previous != Vec3{} && Vec3::dot(remaining, previous) < 0) {
            Vec3 crease = Vec3::cross(previous, n);
            const float cl = crease.length();
            remaining = cl > 1e-6f ? crease / cl * Vec3::dot(remaining, crease / cl) : Vec3{};
        }
        previous = n;
        if (Vec3::dot(remaining, intent) <= 0) break; // never back the way it came
    }
    return centre;
}

// Whether what the capsule came down on can be stood on. Its cap meets the edge of a step with a
// tilted normal, so look at the surface just beyond the contact.
bool CharacterController::standsOn(const Capsule& k, Vec3 centre, Vec3 point, Vec3 normal) const {
    if (normal.y >= k.cosSlope) return true;
    Vec3 away = level(point - centre);
    if (away.sqrLength() < 1e-8f) return false;
    const Vec3 origin = point + away.normalized() * 0.05f + Vec3::up() * 0.1f;
    auto hit = k.world->raycastIgnoring(origin, -Vec3::up(), 0.2f, k.mask, k.self);
    return hit && hit->normal.y >= k.cosSlope;
}

Vec3 CharacterController::depenetrate(const Capsule& k, Vec3 centre) const {
    const Vec3 up = Vec3::up() * k.half;
    for (int i = 0; i < kDepenetrations; ++i) {
        const auto contacts = k.world->capsuleContacts(centre + up, centre - up, k.radius, k.mask, k.self);
        const ContactPoint* deepest = nullptr;
        for (const ContactPoint& c : contacts)
            if (!deepest || c.separation < deepest->separation) deepest = &c;
        if (!deepest || deepest->separation > -1e-4f) break;
        centre += deepest->normal * (kBackoff * 0.5f - deepest->separation);
    }
    return centre;
}

} // namespace bl
