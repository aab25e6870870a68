#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// Single-precision Bullet loses accuracy on longer casts.
constexpr float kMaxCastDistance = 10000.0f;
// Bullet keeps contact points a little before surfaces meet; closer than this counts as touching.
constexpr float kContactOffset = 0.01f;
// How far resting bodies may sink into their supports before the solver pushes them out.
constexpr float kRestingOverlap = 0.001f;
// A cast that hits this close to its start began inside what it hit.
constexpr float kStartDistance = 1e-4f;

// What a Bullet object's user pointer holds.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

// Broadphase groups. Static things never meet static things, nor kinematic ones; a trigger needs
// a body or a character on the other side unless it rides on a body itself.
enum Group : int { kStatic = 1, kKinematic = 2, kDynamic = 4, kStaticTrigger = 8, kBodyTrigger = 16 };
constexpr int kAllGroups = kStatic | kKinematic | kDynamic | kStaticTrigger | kBodyTrigger;

int maskOf(int group) {
    switch (group) {
    case kStatic: return kDynamic | kBodyTrigger;
    case kKinematic: return kDynamic | kStaticTrigger | kBodyTrigger;
    case kStaticTrigger: return kKinematic | kDynamic | kBodyTrigger;
    default: return kAllGroups;
    }
}

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Bullet rounds box and cylinder edges by a margin kept inside the shape; thin ones get less.
template <class Shape> void fitMargin(Shape& shape, const btVector3& half) {
    shape.setMargin(std::clamp(0.5f * std::min({half.x(), half.y(), half.z()}), 0.0f, 0.04f));
}

// The rotation that turns +y onto `axis` (a unit vector).
Quat fromUp(Vec3 axis) {
    const float d = Vec3::dot(Vec3::up(), axis);
    if (d > 0.99999f) return Quat::identity();
    if (d < -0.99999f) return Quat::angleAxis(180, Vec3::right());
    Vec3 c = Vec3::cross(Vec3::up(), axis);
    return Quat::angleAxis(std::acos(std::clamp(d, -1.0f, 1.0f)) * 57.29578f, c);
}

bool samePose(const btTransform& a, const btTransform& b) {
    constexpr btScalar e = 1e-12f;
    return (a.getOrigin() - b.getOrigin()).length2() < e && (a.getBasis()[0] - b.getBasis()[0]).length2() < e &&
           (a.getBasis()[1] - b.getBasis()[1]).length2() < e && (a.getBasis()[2] - b.getBasis()[2]).length2() < e;
}

// Wakes the sleeping bodies whose bounds meet a box.
struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (body && !body->isStaticOrKinematicObject() && !body->isActive()) body->activate(true);
        return true;
    }
};

// Exact ray tests for the common shapes, far cheaper than Bullet's general convex cast. They give
// the entry fraction along from..to and the outward normal; a ray that starts inside misses.
bool rayBox(const btTransform& pose, const btVector3& half, const btVector3& from, const btVector3& to, btScalar& t,
            btVector3& normal) {
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - o;
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        btScalar s = -1; // entering through the face on the negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            side = s;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (axis < 0 || enter <= 0 || enter > 1) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    t = enter;
    normal = pose.getBasis() * local;
    return true;
}

bool raySphere(const btVector3& centre, btScalar radius, const btVector3& from, const btVector3& to, btScalar& t,
               btVector3& normal) {
    const btVector3 o = from - centre, d = to - from;
    const btScalar a = d.length2(), b = o.dot(d), c = o.length2() - radius * radius;
    if (c <= 0 || a <= 0) return false;
    const btScalar disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    normal = (o + d * t) / radius;
    return true;
}

// Walks the broadphase along a ray and tests each object met, exactly where it can.
struct RayWalk : btBroadphaseRayCallback {
    btCollisionWorld::RayResultCallback& result;
    btVector3 from, to;
    RayWalk(btCollisionWorld::RayResultCallback& r, const btVector3& f, const btVector3& t) : result(r), from(f), to(t) {
        btVector3 dir = (t - f).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(t - f);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == 0) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(o->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        btScalar t = 0;
        btVector3 n;
        switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            if (rayBox(o->getWorldTransform(), static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), from,
                       to, t, n))
                report(o, n, t);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            if (raySphere(o->getWorldTransform().getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius(), from,
                          to, t, n))
                report(o, n, t);
            break;
        default: {
            btTransform fromPose, toPose;
            fromPose.setIdentity();
            toPose.setIdentity();
            fromPose.setOrigin(from);
            toPose.setOrigin(to);
            btCollisionWorld::rayTestSingle(fromPose, toPose, o, shape, o->getWorldTransform(), result);
        }
        }
        return true;
    }
    void report(const btCollisionObject* o, const btVector3& n, btScalar t) {
        if (t >= result.m_closestHitFraction) return;
        btCollisionWorld::LocalRayResult r(o, nullptr, n, t);
        result.addSingleResult(r, true);
    }
};

} // namespace

struct PhysicsWorld::Impl {
    struct BodySlot;

    // One collider in the world.
    struct ColliderSlot {
        Collider* collider = nullptr;
        std::uint64_t order = 0; // when it entered: fixes every ordering below
        bool character = false;
        bool dirty = true;       // rebuild before the next step or query
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btTriangleIndexVertexArray> meshData;
        std::vector<btScalar> meshVertices;
        std::vector<int> meshIndices;
        std::unique_ptr<btCollisionObject> object; // its own: static, trigger or character
        BodySlot* body = nullptr;                   // or a part of this body's compound
        int child = -1;
        Rigidbody* owner = nullptr; // attached body when built (also for triggers on a body)
        Vec3 scale{1, 1, 1};        // lossy scale the shape was built for
        Vec3 center{};              // shape centre in the object's space
        bool warned = false;
        std::uint64_t seenMove = 0; // the transform's worldChangedAt when its pose was last pushed
        bool testedHere = false;    // a trigger's pairs were tested at its present pose
    };

    // One Rigidbody in the world: a compound of its colliders.
    struct BodySlot {
        Rigidbody* rb = nullptr;
        std::uint64_t order = 0;
        bool dirty = true;
        bool partsMoved = false;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<ColliderSlot*> parts; // by compound child index
        Vec3 writtenPosition{};           // the pose last written to the Transform
        Quat writtenRotation{};
        Vec3 velocityBeforeStep{};
        bool moveApplied = false;
        std::uint64_t seenMove = 0; // the transform's worldChangedAt when its pose was last compared
        int constrained = 0;        // joints at work on it
    };

    // One joint: its Bullet constraint while both sides are built and one of them is dynamic.
    struct JointSlot {
        Joint* joint = nullptr;
        bool dirty = true;
        bool framed = false;         // the frames below were taken from the rest pose
        btTransform frameA, frameB;  // the joint's frame in each body's space (B: the world's if none)
        std::unique_ptr<btTypedConstraint> constraint;
        btRigidBody* bodyA = nullptr; // what the constraint refers to
        btRigidBody* bodyB = nullptr;
        BodySlot* slotA = nullptr;
        BodySlot* slotB = nullptr;
    };

    struct PairKey {
        std::uint64_t a, b; // collider orders, a < b
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Pair {
        Collider* a;
        Collider* b;
        bool heardA = false; // each side hears an exit only after it heard the enter
        bool heardB = false;
        std::uint64_t seen = 0; // the report that last found it
    };
    struct Found {
        ColliderSlot* a;
        ColliderSlot* b;
        std::vector<ContactPoint> points; // as seen by a
    };

    struct QueryFilter {
        std::uint32_t mask = LayerMask::all;
        bool hitTriggers = false;
        const GameObject* ignore = nullptr;
        bool keepStartHits = false;
    };

    explicit Impl(Scene& s) : scene(s) {
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
        world.setGravity(btVector3(0, -9.81f, 0));
        // Resting contacts settle a hair inside what they rest on. Pushed out to a zero gap, a part
        // of a body (a compound's child) loses its contact whenever its exact bounds stop meeting
        // the support's; it then falls freely for a step and the jolt keeps it from ever sleeping.
        world.getSolverInfo().m_linearSlop = kRestingOverlap;
        // Static objects sleep and are updated only when they move (see syncPoses).
        world.setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        for (auto& j : joints) {
            if (j->constraint) world.removeConstraint(j->constraint.get());
            j->joint->world_ = nullptr;
        }
        for (auto& b : bodies) {
            if (b->body) world.removeRigidBody(b->body.get());
            b->rb->world_ = nullptr;
        }
        for (auto& s : colliders) {
            if (s->object) world.removeCollisionObject(s->object.get());
            s->collider->world_ = nullptr;
        }
    }

    Scene& scene;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btGhostPairCallback ghostPairs;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderSlot>> colliders; // in order of entry
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::unordered_map<const Collider*, ColliderSlot*> colliderSlots;
    std::unordered_map<const Rigidbody*, BodySlot*> bodySlots;
    std::vector<std::unique_ptr<JointSlot>> joints; // in order of entry
    std::uint64_t nextOrder = 1;
    bool structureDirty = false;
    bool ownersStale = false; // a body came or went: colliders may belong elsewhere now
    std::uint64_t syncedEpoch = ~std::uint64_t{0};
    std::map<PairKey, Pair> touching; // colliders in contact
    std::map<PairKey, Pair> inside;   // trigger overlaps
    std::uint64_t reportCount = 0;    // stamps the pairs each report finds
    btCollisionObject probe;          // stands in for query shapes in contact tests

    // ---- lookups -------------------------------------------------------------------------------

    ColliderSlot* resolve(const btCollisionObject* o, int index) const {
        if (o->getUserIndex() == kColliderTag) return static_cast<ColliderSlot*>(o->getUserPointer());
        if (o->getUserIndex() != kBodyTag) return nullptr;
        const auto* b = static_cast<const BodySlot*>(o->getUserPointer());
        if (b->parts.empty()) return nullptr;
        if (index < 0 || index >= static_cast<int>(b->parts.size())) index = 0;
        return b->parts[static_cast<std::size_t>(index)];
    }

    static bool admits(const QueryFilter& f, const ColliderSlot& s) {
        const Collider& c = *s.collider;
        if (c.destroyed()) return false;
        if (!LayerMask::contains(f.mask, c.gameObject().layer())) return false;
        if (c.isTrigger() && !s.character && !f.hitTriggers) return false;
        if (f.ignore && c.transform().isChildOf(f.ignore->transform())) return false;
        return true;
    }

    // A first cut on whole objects; a body's parts are tested one by one in the result callbacks.
    bool passes(const QueryFilter& f, const btCollisionObject* o) const {
        if (o->getUserIndex() == kBodyTag) return true;
        if (o->getUserIndex() != kColliderTag) return false;
        return admits(f, *static_cast<const ColliderSlot*>(o->getUserPointer()));
    }

    static bool pairable(const ColliderSlot* a, const ColliderSlot* b) {
        return a && b && a != b && !(a->owner && a->owner == b->owner);
    }

    // ---- poses ---------------------------------------------------------------------------------

    static Vec3 centreOf(const ColliderSlot& s) {
        const Transform& t = s.collider->transform();
        return t.position() + t.rotation() * Vec3::scale(t.lossyScale(), s.center);
    }

    static btTransform ownPose(const ColliderSlot& s) {
        // A character's capsule always stands upright.
        Quat r = s.character ? Quat::identity() : s.collider->transform().rotation();
        return btTransform(toBt(r), toBt(centreOf(s)));
    }

    static btTransform partPose(const ColliderSlot& s, const Rigidbody& rb) {
        const Transform& bt = rb.transform();
        Quat inv = bt.rotation().inverse();
        return btTransform(toBt(inv * s.collider->transform().rotation()), toBt(inv * (centreOf(s) - bt.position())));
    }

    // A transform's world position and rotation in one walk down from its root, as Transform's own
    // position() and rotation() compute them (same steps, same rounding) but in time linear in the
    // depth: a figure's limbs sit deep.
    static void worldPose(const Transform& t, Vec3& position, Quat& rotation) {
        const Transform* chain[64];
        int n = 0;
        for (const Transform* at = &t; at && n < 64; at = at->parent()) chain[n++] = at;
        if (n == 64) {
            position = t.position();
            rotation = t.rotation();
            return;
        }
        const Transform& root = *chain[n - 1];
        Vec3 p = root.localPosition();
        Quat q = root.localRotation();
        Vec3 scale = root.localScale();
        for (int i = n - 2; i >= 0; --i) {
            const Transform& c = *chain[i];
            p = p + q * Vec3::scale(scale, c.localPosition());
            q = (q * c.localRotation()).normalized();
            scale = Vec3::scale(scale, c.localScale());
        }
        position = p;
        rotation = q;
    }

    static btTransform bodyPose(const Rigidbody& rb) {
        Vec3 p;
        Quat q;
        worldPose(rb.transform(), p, q);
        return btTransform(toBt(q), toBt(p));
    }

    void wake(const btVector3& lo, const btVector3& hi) {
        WakeCallback cb;
        const btVector3 pad(0.05f, 0.05f, 0.05f);
        broadphase.aabbTest(lo - pad, hi + pad, cb);
    }

    void wakeAround(const btCollisionObject& o) {
        btVector3 lo, hi;
        o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
        wake(lo, hi);
    }

    // ---- shapes --------------------------------------------------------------------------------

    bool makeShape(ColliderSlot& s, const ColliderGeometry& g, Vec3 scale, bool convex) {
        using Kind = ColliderGeometry::Kind;
        const Vec3 sa = absolute(scale);
        if (!finite(scale) || !finite(g.center)) return false;
        switch (g.kind) {
        case Kind::Box: {
            btVector3 half = toBt(Vec3::scale(absolute(g.size), sa) * 0.5f);
            auto box = std::make_unique<btBoxShape>(half);
            fitMargin(*box, half);
            s.shape = std::move(box);
            break;
        }
        case Kind::Sphere:
            s.shape = std::make_unique<btSphereShape>(std::fabs(g.radius) * std::max({sa.x, sa.y, sa.z}));
            break;
        case Kind::Capsule: {
            const int axis = std::clamp(g.axis, 0, 2);
            const float along = axis == 0 ? sa.x : axis == 1 ? sa.y : sa.z;
            const float across = axis == 0 ? std::max(sa.y, sa.z) : axis == 1 ? std::max(sa.x, sa.z) : std::max(sa.x, sa.y);
            const float r = std::fabs(g.radius) * across;
            const float cylinder = std::max(0.0f, std::fabs(g.height) * along - 2 * r);
            if (axis == 0) s.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1) s.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else s.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
        case Kind::Cylinder: {
            btVector3 half = toBt(Vec3::scale(absolute(g.size), sa) * 0.5f);
            auto cylinder = std::make_unique<btCylinderShape>(half);
            fitMargin(*cylinder, half);
            s.shape = std::move(cylinder);
            break;
        }
        case Kind::Mesh: {
            // Triangles whose indices fall outside the vertices are dropped.
            const int n = static_cast<int>(g.vertices.size());
            std::vector<int> tris;
            if (g.indices.empty()) {
                for (int i = 0; i + 2 < n; i += 3) tris.insert(tris.end(), {i, i + 1, i + 2});
            } else {
                for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
                    int a = g.indices[i], b = g.indices[i + 1], c = g.indices[i + 2];
                    if (a >= 0 && b >= 0 && c >= 0 && a < n && b < n && c < n) tris.insert(tris.end(), {a, b, c});
                }
            }
            if (tris.empty()) return false;
            if (convex || g.convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (int i : tris) hull->addPoint(toBt(Vec3::scale(g.vertices[static_cast<std::size_t>(i)], scale)), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.005f);
                s.shape = std::move(hull);
            } else {
                s.meshVertices.clear();
                for (const Vec3& v : g.vertices) {
                    Vec3 w = Vec3::scale(v, scale);
                    s.meshVertices.insert(s.meshVertices.end(), {w.x, w.y, w.z});
                }
                s.meshIndices = std::move(tris);
                s.meshData = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(s.meshIndices.size() / 3), s.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
                    n, s.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
                auto mesh = std::make_unique<btBvhTriangleMeshShape>(s.meshData.get(), true);
                mesh->setMargin(0.01f);
                s.shape = std::move(mesh);
            }
            break;
        }
        case Kind::None: return false;
        }
        return true;
    }

    // ---- building ------------------------------------------------------------------------------

    void markCollider(ColliderSlot& s) {
        s.dirty = true;
        structureDirty = true;
    }

    void markBody(BodySlot& b) {
        b.dirty = true;
        structureDirty = true;
    }

    BodySlot* slotOf(const Rigidbody* rb) const {
        auto it = rb ? bodySlots.find(rb) : bodySlots.end();
        return it == bodySlots.end() ? nullptr : it->second;
    }

    void releaseJoint(JointSlot& j) {
        if (!j.constraint) return;
        world.removeConstraint(j.constraint.get());
        j.constraint.reset();
        for (BodySlot* s : {j.slotA, j.slotB})
            if (s) --s->constrained;
        j.bodyA = j.bodyB = nullptr;
        j.slotA = j.slotB = nullptr;
    }

    // Takes a body out of Bullet, keeping its motion in the Rigidbody for when it is rebuilt.
    void releaseBody(BodySlot& b) {
        if (!b.body) return;
        // Constraints refer to the body: they go first, and come back when it is rebuilt.
        for (auto& j : joints)
            if (j->bodyA == b.body.get() || j->bodyB == b.body.get()) {
                releaseJoint(*j);
                j->dirty = true;
                structureDirty = true;
            }
        Rigidbody& rb = *b.rb;
        if (!b.body->isStaticOrKinematicObject()) {
            if (!rb.velocitySet_) rb.velocity_ = fromBt(b.body->getLinearVelocity());
            if (!rb.angularVelocitySet_) rb.angularVelocity_ = fromBt(b.body->getAngularVelocity());
        }
        wakeAround(*b.body);
        world.removeRigidBody(b.body.get());
        b.body.reset();
        b.compound.reset();
        for (ColliderSlot* p : b.parts) p->child = -1;
        b.parts.clear();
    }

    void releaseCollider(ColliderSlot& s) {
        if (s.object) {
            wakeAround(*s.object);
            world.removeCollisionObject(s.object.get());
            s.object.reset();
        }
        if (s.body) {
            // The compound refers to this shape: take the body out before the shape goes.
            releaseBody(*s.body);
            markBody(*s.body);
            s.body = nullptr;
        }
        s.shape.reset();
        s.meshData.reset();
        s.meshVertices.clear();
        s.meshIndices.clear();
    }

    void buildCollider(ColliderSlot& s) {
        releaseCollider(s);
        s.dirty = false;
        Collider& c = *s.collider;
        s.owner = s.character ? nullptr : c.attachedRigidbody();
        BodySlot* b = slotOf(s.owner);
        if (!b) s.owner = nullptr;
        const ColliderGeometry g = c.geometry();
        s.scale = c.transform().lossyScale();
        s.center = g.center;
        const bool trigger = c.isTrigger() && !s.character;
        if (!makeShape(s, g, s.scale, trigger || b)) {
            if (!s.warned && g.kind == ColliderGeometry::Kind::None) {
                s.warned = true;
                scene.engine().log().warning("collider on " + c.gameObject().path() + " has no shape");
            }
            s.shape.reset();
            return;
        }
        if (b && !trigger) {
            s.body = b;
            markBody(*b);
            return;
        }
        s.object = trigger ? std::make_unique<btGhostObject>() : std::make_unique<btCollisionObject>();
        btCollisionObject& o = *s.object;
        o.setCollisionShape(s.shape.get());
        o.setUserIndex(kColliderTag);
        o.setUserPointer(&s);
        int flags = o.getCollisionFlags();
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        s.testedHere = false;
        const bool moving = s.character || b;
        flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        o.setCollisionFlags(flags);
        // Moving things and triggers must stay awake to be tested against sleeping bodies.
        if (moving || trigger) o.setActivationState(DISABLE_DEACTIVATION);
        else o.setActivationState(ISLAND_SLEEPING);
        const btTransform pose = ownPose(s);
        o.setWorldTransform(pose);
        o.setInterpolationWorldTransform(pose);
        const int group = trigger ? (b ? kBodyTrigger : kStaticTrigger) : (s.character ? kKinematic : kStatic);
        world.addCollisionObject(&o, group, maskOf(group));
        wakeAround(o);
    }

    void buildBody(BodySlot& b) {
        releaseBody(b);
        b.dirty = false;
        Rigidbody& rb = *b.rb;
        b.compound = std::make_unique<btCompoundShape>();
        for (auto& s : colliders) {
            if (s->body != &b || !s->shape) continue;
            s->child = static_cast<int>(b.parts.size());
            b.parts.push_back(s.get());
            b.compound->addChildShape(partPose(*s, rb), s->shape.get());
        }
        const bool kinematic = rb.kinematic_;
        const float mass = kinematic ? 0.0f : std::max(rb.mass_, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            if (!b.parts.empty()) b.compound->calculateLocalInertia(mass, inertia);
            if (!(inertia.x() > 0 && inertia.y() > 0 && inertia.z() > 0) || !std::isfinite(inertia.length2()))
                inertia = btVector3(1, 1, 1) * (0.1f * mass); // a body without parts: a small ball's
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
        info.m_startWorldTransform = bodyPose(rb);
        info.m_linearDamping = 1.0f - std::exp(-std::max(rb.drag_, 0.0f));
        info.m_angularDamping = 1.0f - std::exp(-std::max(rb.angularDrag_, 0.0f));
        info.m_friction = 0.6f;
        b.body = std::make_unique<btRigidBody>(info);
        btRigidBody& body = *b.body;
        body.setUserIndex(kBodyTag);
        body.setUserPointer(&b);
        int group = kDynamic;
        if (kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
            group = kKinematic;
        } else {
            if (!rb.useGravity_) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            if (rb.freezeRotation_) body.setAngularFactor(0);
            body.setSleepingThresholds(0.05f, 0.05f);
        }
        world.addRigidBody(&body, group, maskOf(group));
        if (!kinematic) {
            if (!rb.useGravity_) body.setGravity(btVector3(0, 0, 0));
            body.setLinearVelocity(toBt(rb.velocity_));
            body.setAngularVelocity(rb.freezeRotation_ ? btVector3(0, 0, 0) : toBt(rb.angularVelocity_));
            rb.velocitySet_ = rb.angularVelocitySet_ = false;
            rb.sleeping_ = false;
        }
        b.writtenPosition = rb.transform().position();
        b.writtenRotation = rb.transform().rotation();
        wakeAround(body);
    }

    void rebuild() {
        structureDirty = false;
        int built = 0;
        for (auto& s : colliders)
            if (s->dirty) {
                buildCollider(*s);
                ++built;
            }
        bool bodiesBuilt = false;
        for (auto& b : bodies)
            if (b->dirty) {
                buildBody(*b);
                ++built;
                bodiesBuilt = true;
            }
        // A joint waiting for a body that has just come is tried again.
        for (auto& j : joints)
            if (j->dirty || (bodiesBuilt && !j->constraint)) buildJoint(*j);
        // Objects inserted one by one make a poor tree for casts: rebalance after a scene's worth.
        if (built >= 64) broadphase.optimize();
    }

    // A frame at `origin` whose first axis (`along` 0) or third axis (`along` 2) is `axis`.
    static btTransform frameAlong(Vec3 origin, Vec3 axis, int along) {
        btVector3 a = toBt(axis);
        if (a.length2() < 1e-12f) a = btVector3(1, 0, 0);
        a.normalize();
        btVector3 u, v;
        btPlaneSpace1(a, u, v);
        btMatrix3x3 basis;
        if (along == 0) basis.setValue(a.x(), u.x(), v.x(), a.y(), u.y(), v.y(), a.z(), u.z(), v.z());
        else basis.setValue(u.x(), v.x(), a.x(), u.y(), v.y(), a.y(), u.z(), v.z(), a.z());
        return btTransform(basis, toBt(origin));
    }

    void buildJoint(JointSlot& j) {
        releaseJoint(j);
        j.dirty = false;
        Joint& joint = *j.joint;
        auto* own = joint.gameObject().getComponent<Rigidbody>();
        BodySlot* a = own ? slotOf(own) : nullptr;
        Rigidbody* other = joint.connectedBody.get();
        BodySlot* b = other ? slotOf(other) : nullptr;
        if (!a || !a->body || (other && (!b || !b->body)) || a == b) return;
        if (!j.framed) {
            // The rest pose: the joint's frame in the world now, seen from each side.
            const Transform& t = joint.transform();
            const Vec3 origin = t.transformPoint(joint.anchor);
            const Vec3 axis = t.transformDirection(joint.axis);
            const bool hinge = dynamic_cast<HingeJoint*>(&joint) != nullptr;
            const btTransform world = frameAlong(origin, axis, hinge ? 2 : 0);
            j.frameA = bodyPose(*own).inverse() * world;
            j.frameB = other ? bodyPose(*other).inverse() * world : world;
            j.framed = true;
        }
        btRigidBody& bodyA = *a->body;
        btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
        // Between two bodies that do not move under physics there is nothing to hold.
        if (bodyA.isStaticOrKinematicObject() && bodyB.isStaticOrKinematicObject()) return;
        // A kinematic side without parts was not kept up to date while nothing needed it.
        for (BodySlot* s : {a, b})
            if (s && s->rb->kinematic_) {
                const btTransform pose = bodyPose(*s->rb);
                s->body->setWorldTransform(pose);
                s->body->setInterpolationWorldTransform(pose);
                s->seenMove = 0;
            }
        constexpr float kRadians = 0.01745329f;
        if (auto* h = dynamic_cast<HingeJoint*>(&joint)) {
            auto c = std::make_unique<btHingeConstraint>(bodyA, bodyB, j.frameA, j.frameB);
            c->setLimit(std::min(h->minAngle, h->maxAngle) * kRadians, std::max(h->minAngle, h->maxAngle) * kRadians);
            j.constraint = std::move(c);
        } else if (auto* ct = dynamic_cast<ConeTwistJoint*>(&joint)) {
            auto c = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, j.frameA, j.frameB);
            const float swing = std::clamp(ct->swingLimit, 0.0f, 180.0f) * kRadians;
            c->setLimit(swing, swing, std::clamp(ct->twistLimit, 0.0f, 180.0f) * kRadians);
            j.constraint = std::move(c);
        } else {
            auto c = std::make_unique<btPoint2PointConstraint>(bodyA, bodyB, j.frameA.getOrigin(), j.frameB.getOrigin());
            j.constraint = std::move(c);
        }
        // Chains of light limbs need more solver passes than the world's default to stay joined when
        // they land.
        j.constraint->setOverrideNumSolverIterations(30);
        j.bodyA = &bodyA;
        j.bodyB = b ? b->body.get() : nullptr;
        j.slotA = a;
        j.slotB = b;
        ++a->constrained;
        if (b) ++b->constrained;
        // The linked bodies pass through each other where they meet, as limbs do at a joint.
        world.addConstraint(j.constraint.get(), true);
        bodyA.activate(true);
        if (b) bodyB.activate(true);
    }

    // Pushes to Bullet whatever game code moved: static colliders, triggers, characters, kinematic
    // bodies, parts within bodies, and dynamic bodies whose Transform was written (a teleport).
    void syncPoses() {
        for (auto& sp : colliders) {
            ColliderSlot& s = *sp;
            if (s.dirty) continue;
            const Collider& c = *s.collider;
            // Nothing on its chain moved since its pose was last pushed: skip the pose arithmetic.
            const std::uint64_t moved = c.transform().worldChangedAt();
            if (moved != 0 && moved == s.seenMove) continue;
            s.seenMove = moved;
            const Rigidbody* owner = s.character ? nullptr : c.attachedRigidbody();
            if (owner != s.owner || c.transform().lossyScale() != s.scale) {
                markCollider(s); // re-parented or re-scaled
                continue;
            }
            if (s.object) {
                const btTransform pose = ownPose(s);
                if (pose == s.object->getWorldTransform()) continue;
                // Whatever rested on a solid that moved must notice; nothing rests on a trigger.
                const bool supports = s.character || !c.isTrigger();
                if (supports) wakeAround(*s.object);
                s.testedHere = false;
                s.object->setWorldTransform(pose);
                s.object->setInterpolationWorldTransform(pose);
                world.updateSingleAabb(s.object.get());
                if (supports) wakeAround(*s.object);
            } else if (s.body && s.body->compound && s.child >= 0) {
                // Parts carried along by their body differ from their place only by rounding.
                const btTransform local = partPose(s, *s.body->rb);
                if (!samePose(local, s.body->compound->getChildTransform(s.child))) {
                    s.body->compound->updateChildTransform(s.child, local, false);
                    s.body->partsMoved = true;
                }
            }
        }
        for (auto& bp : bodies) {
            BodySlot& b = *bp;
            if (b.dirty || !b.body) continue;
            btRigidBody& body = *b.body;
            bool moved = false;
            if (b.partsMoved) {
                b.partsMoved = false;
                b.compound->recalculateLocalAabb();
                moved = true;
            }
            const Rigidbody& rb = *b.rb;
            // A kinematic body with no shape and no joint at work meets nothing: its pose is read when
            // something comes to need it (a joint, a part, turning dynamic rebuilds it).
            if (rb.kinematic_ && b.parts.empty() && !b.constrained) continue;
            // Nothing on its chain moved since the last look: its pose is as Bullet has it.
            const std::uint64_t changedAt = rb.transform().worldChangedAt();
            if (!moved && changedAt != 0 && changedAt == b.seenMove) continue;
            b.seenMove = changedAt;
            Vec3 p;
            Quat q;
            worldPose(rb.transform(), p, q);
            const btTransform pose(toBt(q), toBt(p));
            if (rb.kinematic_ ? !(pose == body.getWorldTransform()) : (p != b.writtenPosition || q != b.writtenRotation)) {
                // A pose written by game code is a teleport: no velocity comes of it. A body without
                // parts touches nothing, so there is nothing around it to wake.
                const bool touches = !b.parts.empty();
                if (touches) wakeAround(body);
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(body.getWorldTransform());
                if (!rb.kinematic_) body.activate(true);
                b.writtenPosition = p;
                b.writtenRotation = q;
                moved = touches;
                if (!touches) world.updateSingleAabb(&body);
            }
            if (moved) {
                world.updateSingleAabb(&body);
                wakeAround(body);
            }
        }
    }

    void prepare() {
        if (ownersStale) {
            ownersStale = false;
            remarkOwners();
        }
        if (structureDirty) rebuild();
        if (scene.transformEpoch() != syncedEpoch) {
            syncPoses();
            if (structureDirty) rebuild();
            syncedEpoch = scene.transformEpoch();
        }
    }

    // ---- stepping ------------------------------------------------------------------------------

    void applyRequests(float dt) {
        for (auto& bp : bodies) {
            BodySlot& b = *bp;
            Rigidbody& rb = *b.rb;
            b.moveApplied = false;
            if (b.body) {
                btRigidBody& body = *b.body;
                const bool moving = rb.targetPosition_ || rb.targetRotation_;
                Vec3 p;
                Quat q;
                if (moving) {
                    p = rb.targetPosition_ ? *rb.targetPosition_ : rb.transform().position();
                    q = rb.targetRotation_ ? *rb.targetRotation_ : rb.transform().rotation();
                }
                if (rb.kinematic_) {
                    // Only the destination: Bullet makes the velocity that carries the body there.
                    if (moving) {
                        body.setWorldTransform(btTransform(toBt(q), toBt(p)));
                        b.moveApplied = true;
                    }
                } else {
                    if (moving) {
                        body.setWorldTransform(btTransform(toBt(q), toBt(p)));
                        body.setInterpolationWorldTransform(body.getWorldTransform());
                        body.activate(true);
                    }
                    if (rb.sleepRequest_ == Rigidbody::SleepRequest::Sleep) {
                        body.setLinearVelocity(btVector3(0, 0, 0));
                        body.setAngularVelocity(btVector3(0, 0, 0));
                        body.setActivationState(ISLAND_SLEEPING);
                    } else if (rb.sleepRequest_ == Rigidbody::SleepRequest::Wake) {
                        body.activate(true);
                    }
                    if (rb.velocitySet_) body.setLinearVelocity(toBt(rb.velocity_));
                    if (rb.angularVelocitySet_ && !rb.freezeRotation_) body.setAngularVelocity(toBt(rb.angularVelocity_));
                    if (rb.velocitySet_ || rb.angularVelocitySet_) body.activate(true);
                    const float m = std::max(rb.mass_, 1e-4f);
                    const Vec3 dv = (rb.force_ / m + rb.acceleration_) * dt + rb.impulse_ / m + rb.velocityChange_;
                    if (dv != Vec3{}) {
                        body.setLinearVelocity(body.getLinearVelocity() + toBt(dv));
                        body.activate(true);
                    }
                }
            }
            rb.force_ = rb.impulse_ = rb.velocityChange_ = rb.acceleration_ = Vec3{};
            rb.targetPosition_.reset();
            rb.targetRotation_.reset();
            rb.velocitySet_ = rb.angularVelocitySet_ = false;
            rb.sleepRequest_ = Rigidbody::SleepRequest::None;
            b.velocityBeforeStep = b.body ? fromBt(b.body->getLinearVelocity()) : Vec3{};
        }
    }

    void writeBack() {
        for (auto& bp : bodies) {
            BodySlot& b = *bp;
            if (!b.body) continue;
            Rigidbody& rb = *b.rb;
            btRigidBody& body = *b.body;
            rb.velocity_ = fromBt(body.getLinearVelocity());
            rb.angularVelocity_ = fromBt(body.getAngularVelocity());
            if (rb.kinematic_) {
                if (!b.moveApplied) continue;
            } else {
                rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
                if (!body.isActive()) continue; // a sleeping body has not moved
            }
            Transform& t = rb.transform();
            const btTransform& pose = body.getWorldTransform();
            const Vec3 p = fromBt(pose.getOrigin());
            const Quat q = fromBt(pose.getRotation());
            if (t.position() != p) t.setPosition(p);
            if (t.rotation() != q) t.setRotation(q);
            b.writtenPosition = t.position();
            b.writtenRotation = t.rotation();
        }
    }

    // The pairs a report found that were not known before, once each in the order found, with
    // their contact points; known pairs are only stamped as found again.
    struct FreshPairs {
        std::map<PairKey, std::size_t> at;
        std::vector<Found> found;
    };

    void findContacts(FreshPairs& fresh) {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue; // triggers
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                if (pt.getDistance() > kContactOffset) continue;
                ColliderSlot* s0 = resolve(o0, pt.m_index0);
                ColliderSlot* s1 = resolve(o1, pt.m_index1);
                if (!pairable(s0, s1) || stamp(touching, s0, s1)) continue;
                // Bullet's normal points from body 1 to body 0: out of the other, towards s0.
                ContactPoint cp{fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                fromBt(pt.m_normalWorldOnB), pt.getDistance()};
                note(fresh, s0, s1, &cp);
            }
        }
    }

    void findOverlaps(FreshPairs& fresh) {
        btManifoldArray manifolds;
        for (auto& sp : colliders) {
            ColliderSlot& g = *sp;
            btGhostObject* ghost = g.object ? btGhostObject::upcast(g.object.get()) : nullptr;
            if (!ghost) continue;
            for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
                btCollisionObject* other = ghost->getOverlappingObject(i);
                btBroadphasePair* pair =
                    world.getPairCache()->findPair(ghost->getBroadphaseHandle(), other->getBroadphaseHandle());
                if (!pair || !pair->m_algorithm) continue;
                manifolds.resize(0);
                pair->m_algorithm->getAllContactManifolds(manifolds);
                for (int k = 0; k < manifolds.size(); ++k) {
                    const btPersistentManifold* m = manifolds[k];
                    const bool ghostFirst = m->getBody0() == ghost;
                    for (int j = 0; j < m->getNumContacts(); ++j) {
                        const btManifoldPoint& pt = m->getContactPoint(j);
                        if (pt.getDistance() > kContactOffset) continue;
                        ColliderSlot* os = resolve(other, ghostFirst ? pt.m_index1 : pt.m_index0);
                        if (pairable(&g, os) && !stamp(inside, &g, os)) note(fresh, &g, os, nullptr);
                    }
                }
            }
        }
    }

    static PairKey keyOf(const ColliderSlot* s0, const ColliderSlot* s1) {
        return s1->order < s0->order ? PairKey{s1->order, s0->order} : PairKey{s0->order, s1->order};
    }

    // Marks a known pair as found by this report; false when the pair is new.
    bool stamp(std::map<PairKey, Pair>& known, const ColliderSlot* s0, const ColliderSlot* s1) const {
        auto it = known.find(keyOf(s0, s1));
        if (it == known.end()) return false;
        it->second.seen = reportCount;
        return true;
    }

    static void note(FreshPairs& fresh, ColliderSlot* s0, ColliderSlot* s1, const ContactPoint* seenBy0) {
        const bool swap = s1->order < s0->order;
        auto [it, isNew] = fresh.at.try_emplace(keyOf(s0, s1), fresh.found.size());
        if (isNew) fresh.found.push_back({swap ? s1 : s0, swap ? s0 : s1, {}});
        if (seenBy0) {
            ContactPoint p = *seenBy0;
            if (swap) p.normal = -p.normal;
            fresh.found[it->second].points.push_back(p);
        }
    }

    // Takes out of `known` the pairs this report did not find.
    std::vector<Pair> unfound(std::map<PairKey, Pair>& known) const {
        std::vector<Pair> gone;
        for (auto it = known.begin(); it != known.end();) {
            if (it->second.seen == reportCount) {
                ++it;
                continue;
            }
            gone.push_back(it->second);
            it = known.erase(it);
        }
        return gone;
    }

    Vec3 velocityOf(const ColliderSlot& s) const {
        return s.body ? s.body->velocityBeforeStep : Vec3{};
    }

    // Every component of the collider's object and, if different, of its body's object. The lists
    // are copied: a handler may add components or destroy objects.
    template <class Fn> static void deliver(Collider& self, Fn&& fn) {
        GameObject* objects[2] = {&self.gameObject(), nullptr};
        if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != objects[0])
            objects[1] = &rb->gameObject();
        for (GameObject* o : objects) {
            if (!o || o->destroyed()) continue;
            std::vector<Component*> list;
            for (const auto& c : o->components()) list.push_back(c.get());
            for (Component* c : list)
                if (!c->destroyed()) fn(*c);
        }
    }

    struct CollisionEvent {
        PairKey key;
        Collider* a;
        Collider* b;
        Collision forA, forB;
    };

    static Collision collisionFor(Collider& other, std::vector<ContactPoint> points, Vec3 relativeVelocity) {
        Collision c;
        c.other = &other.gameObject();
        c.otherCollider = &other;
        c.otherTag = other.gameObject().tag();
        c.otherName = other.gameObject().name();
        c.contacts = std::move(points);
        c.relativeVelocity = relativeVelocity;
        return c;
    }

    void report() {
        ++reportCount;
        FreshPairs overlaps, contacts;
        findOverlaps(overlaps);
        findContacts(contacts);

        // Trigger pairs: what stopped and what started overlapping.
        std::vector<Pair> left = unfound(inside);
        std::vector<PairKey> entered;
        for (const Found& f : overlaps.found) {
            const PairKey k{f.a->order, f.b->order};
            inside.emplace(k, Pair{f.a->collider, f.b->collider, false, false, reportCount});
            entered.push_back(k);
        }

        // Contact pairs: what started touching, with what the reports need, taken now.
        std::vector<Pair> parted = unfound(touching);
        std::vector<CollisionEvent> started;
        for (Found& f : contacts.found) {
            const PairKey k{f.a->order, f.b->order};
            touching.emplace(k, Pair{f.a->collider, f.b->collider, false, false, reportCount});
            std::vector<ContactPoint> flipped = f.points;
            for (ContactPoint& p : flipped) p.normal = -p.normal;
            const Vec3 va = velocityOf(*f.a), vb = velocityOf(*f.b);
            started.push_back({k, f.a->collider, f.b->collider, collisionFor(*f.b->collider, std::move(f.points), vb - va),
                               collisionFor(*f.a->collider, std::move(flipped), va - vb)});
        }

        // From here on handlers run: they may disable colliders (which removes their pairs) or
        // destroy objects (which are marked at once and removed when the phase ends).
        for (const Pair& p : left) {
            if (p.heardA) deliver(*p.a, [&](Component& c) { c.onTriggerExit(*p.b); });
            if (p.heardB) deliver(*p.b, [&](Component& c) { c.onTriggerExit(*p.a); });
        }
        for (const Pair& p : parted) {
            if (p.heardA && !p.b->destroyed())
                deliver(*p.a, [&](Component& c) { c.onCollisionExit(collisionFor(*p.b, {}, {})); });
            if (p.heardB && !p.a->destroyed())
                deliver(*p.b, [&](Component& c) { c.onCollisionExit(collisionFor(*p.a, {}, {})); });
        }
        for (const PairKey& k : entered) {
            auto it = inside.find(k);
            if (it == inside.end()) continue;
            Collider* a = it->second.a;
            Collider* b = it->second.b;
            if (a->destroyed() || b->destroyed()) {
                inside.erase(it); // neither side hears of it, nor of its end
                continue;
            }
            it->second.heardA = true;
            deliver(*a, [&](Component& c) { c.onTriggerEnter(*b); });
            it = inside.find(k);
            if (it == inside.end() || b->destroyed()) continue;
            it->second.heardB = true;
            deliver(*b, [&](Component& c) { c.onTriggerEnter(*a); });
        }
        for (CollisionEvent& e : started) {
            auto it = touching.find(e.key);
            if (it == touching.end()) continue;
            if (e.a->destroyed() || e.b->destroyed()) {
                touching.erase(it);
                continue;
            }
            it->second.heardA = true;
            deliver(*e.a, [&](Component& c) { c.onCollisionEnter(e.forA); });
            it = touching.find(e.key);
            if (it == touching.end() || e.b->destroyed()) continue;
            it->second.heardB = true;
            deliver(*e.b, [&](Component& c) { c.onCollisionEnter(e.forB); });
        }
    }

    // A trigger that stands still, alone or on a sleeping body, has nothing new to find among
    // sleeping bodies and static colliders: it sleeps too, so Bullet tests its pairs only with what
    // is awake, and its pairs with the sleepers keep their last result. It stays awake for the step
    // after it entered the world or moved, so that its pairs are tested at its new pose.
    void restTriggers() {
        for (auto& sp : colliders) {
            ColliderSlot& s = *sp;
            if (!s.object || s.character || s.object->hasContactResponse()) continue;
            const BodySlot* b = slotOf(s.owner);
            const bool bodyAtRest = !b || (b->body && !b->rb->kinematic_ && !b->body->isActive());
            const bool rest = s.testedHere && bodyAtRest;
            s.testedHere = true;
            const int state = rest ? ISLAND_SLEEPING : DISABLE_DEACTIVATION;
            if (s.object->getActivationState() != state) s.object->forceActivationState(state);
        }
    }

    void step(float dt) {
        prepare();
        applyRequests(dt);
        restTriggers();
        world.stepSimulation(dt, 0, dt);
        writeBack();
        report();
    }

    // ---- membership ----------------------------------------------------------------------------

    // Whether an object is still in the scene: a handler run outside a frame may destroy at once.
    bool alive(const GameObject* o) const {
        return std::any_of(scene.objects().begin(), scene.objects().end(),
                           [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    }

    // Whether a component is still on a live object of the scene.
    bool holds(const GameObject* o, const Component* c) const {
        if (!alive(o)) return false;
        return std::any_of(o->components().begin(), o->components().end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }

    // deliver() for exits heard when a collider leaves: nothing is touched without checking first.
    template <class Fn>
    void deliverExit(Collider& self, const GameObject* leavingObject, Collider& leaving, Fn&& fn) const {
        GameObject* objects[2] = {&self.gameObject(), nullptr};
        if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != objects[0])
            objects[1] = &rb->gameObject();
        for (GameObject* o : objects) {
            if (!o || !alive(o)) continue;
            std::vector<Component*> list;
            for (const auto& c : o->components()) list.push_back(c.get());
            for (Component* k : list)
                if (holds(o, k) && holds(leavingObject, &leaving) && !k->destroyed()) fn(*k);
        }
    }

    void remarkOwners() {
        for (auto& s : colliders)
            if (!s->character && !s->dirty && s->collider->attachedRigidbody() != s->owner) markCollider(*s);
    }

    // ---- queries -------------------------------------------------------------------------------

    struct ClosestRay : btCollisionWorld::RayResultCallback {
        const Impl& impl;
        QueryFilter filter;
        float length;
        ColliderSlot* hit = nullptr;
        btVector3 normal{0, 0, 0};
        ClosestRay(const Impl& i, QueryFilter f, float len) : impl(i), filter(f), length(len) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl.passes(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            ColliderSlot* s = impl.resolve(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            if (!s || !admits(filter, *s) || r.m_hitFraction * length <= kStartDistance ||
                r.m_hitFraction >= m_closestHitFraction)
                return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hit = s;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    };

    struct AllRays : btCollisionWorld::RayResultCallback {
        const Impl& impl;
        QueryFilter filter;
        float length;
        std::map<ColliderSlot*, std::pair<float, btVector3>> nearest;
        AllRays(const Impl& i, QueryFilter f, float len) : impl(i), filter(f), length(len) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl.passes(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            ColliderSlot* s = impl.resolve(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            if (!s || !admits(filter, *s) || r.m_hitFraction * length <= kStartDistance) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            auto it = nearest.find(s);
            if (it == nearest.end() || r.m_hitFraction < it->second.first) nearest[s] = {r.m_hitFraction, n};
            return m_closestHitFraction; // stays 1: every hit is wanted
        }
    };

    struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
        const Impl& impl;
        QueryFilter filter;
        float length;
        ColliderSlot* hit = nullptr;
        btVector3 normal{0, 0, 0}, point{0, 0, 0};
        ClosestSweep(const Impl& i, QueryFilter f, float len) : impl(i), filter(f), length(len) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl.passes(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            ColliderSlot* s = impl.resolve(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            if (!s || !admits(filter, *s) || r.m_hitFraction >= m_closestHitFraction ||
                (!filter.keepStartHits && r.m_hitFraction * length <= kStartDistance))
                return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            hit = s;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            point = r.m_hitPointLocal; // in world space, despite the name
            return r.m_hitFraction;
        }
    };

    struct Contacts : btCollisionWorld::ContactResultCallback {
        const Impl& impl;
        QueryFilter filter;
        const btCollisionObject* self;
        std::vector<std::pair<ColliderSlot*, btManifoldPoint>> found;
        Contacts(const Impl& i, QueryFilter f, const btCollisionObject* s) : impl(i), filter(f), self(s) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return o != self && impl.passes(filter, o);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            const bool selfFirst = w0->getCollisionObject() == self;
            const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            ColliderSlot* s = impl.resolve(other, selfFirst ? index1 : index0);
            if (s && admits(filter, *s) && cp.getDistance() <= 0) found.emplace_back(s, cp);
            return 0;
        }
    };

    static RaycastHit hitOf(const ColliderSlot& s, Vec3 point, Vec3 normal, float distance) {
        RaycastHit h;
        h.collider = s.collider;
        h.object = &s.collider->gameObject();
        h.rigidbody = s.owner;
        h.point = point;
        h.normal = normal.normalized();
        h.distance = distance;
        return h;
    }

    // A usable direction and length, or false.
    static bool castable(Vec3& direction, float& distance) {
        if (!finite(direction) || !(distance > 0)) return false;
        direction = direction.normalized();
        if (direction == Vec3{}) return false;
        distance = std::min(distance, kMaxCastDistance);
        return true;
    }

    std::optional<RaycastHit> ray(Vec3 origin, Vec3 direction, float distance, const QueryFilter& f) {
        if (!finite(origin) || !castable(direction, distance)) return std::nullopt;
        prepare();
        const btVector3 from = toBt(origin), to = toBt(origin + direction * distance);
        ClosestRay cb(*this, f, distance);
        RayWalk walk(cb, from, to);
        broadphase.rayTest(from, to, walk);
        if (!cb.hit) return std::nullopt;
        const float t = cb.m_closestHitFraction;
        return hitOf(*cb.hit, origin + direction * (distance * t), fromBt(cb.normal), distance * t);
    }

    std::optional<RaycastHit> sweep(const btConvexShape& shape, Vec3 centre, Quat rotation, Vec3 direction,
                                    float distance, const QueryFilter& f) {
        if (!finite(centre) || !castable(direction, distance)) return std::nullopt;
        prepare();
        const btTransform from(toBt(rotation), toBt(centre));
        const btTransform to(toBt(rotation), toBt(centre + direction * distance));
        ClosestSweep cb(*this, f, distance);
        world.convexSweepTest(&shape, from, to, cb);
        if (!cb.hit) return std::nullopt;
        return hitOf(*cb.hit, fromBt(cb.point), fromBt(cb.normal), distance * cb.m_closestHitFraction);
    }

    std::vector<std::pair<ColliderSlot*, btManifoldPoint>> overlap(btCollisionShape& shape, Vec3 centre, Quat rotation,
                                                                   const QueryFilter& f) {
        if (!finite(centre)) return {};
        prepare();
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(btTransform(toBt(rotation), toBt(centre)));
        Contacts cb(*this, f, &probe);
        world.contactTest(&probe, cb);
        probe.setCollisionShape(nullptr);
        return std::move(cb.found);
    }
};

// A capsule between two cap centres, as Bullet's y-axis capsule and the rotation that lays it there.
namespace {
struct CapsuleLayout {
    Vec3 centre;
    Quat rotation;
    float cylinder;
};
CapsuleLayout layCapsule(Vec3 p1, Vec3 p2) {
    Vec3 d = p2 - p1;
    float len = d.length();
    return {(p1 + p2) * 0.5f, len > 1e-6f ? fromUp(d / len) : Quat::identity(), len};
}
} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Scene& scene) {
    if (auto* w = scene.system<PhysicsWorld>()) return *w;
    auto w = std::make_unique<PhysicsWorld>(scene);
    PhysicsWorld& ref = *w;
    scene.addSystem(std::move(w));
    return ref;
}

Vec3 PhysicsWorld::gravity() const { return fromBt(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(Vec3 g) {
    impl_->world.setGravity(toBt(g));
    // Bodies that ignore gravity were told so one by one; setGravity above re-told the others.
    for (auto& b : impl_->bodies)
        if (b->body && !b->body->isStaticOrKinematicObject()) b->body->activate(true);
}

void PhysicsWorld::fixedStep(double dt) {
    if (dt > 0) impl_->step(static_cast<float>(dt));
}

void PhysicsWorld::addCollider(Collider& c) {
    if (c.world_) return;
    auto slot = std::make_unique<Impl::ColliderSlot>();
    slot->collider = &c;
    slot->order = impl_->nextOrder++;
    slot->character = dynamic_cast<CharacterController*>(&c) != nullptr;
    impl_->colliderSlots[&c] = slot.get();
    impl_->colliders.push_back(std::move(slot));
    impl_->structureDirty = true;
    c.world_ = this;
}

void PhysicsWorld::removeCollider(Collider& c) {
    Impl& im = *impl_;
    auto found = im.colliderSlots.find(&c);
    if (found == im.colliderSlots.end()) return;
    Impl::ColliderSlot& s = *found->second;
    const std::uint64_t order = s.order;

    // The side that stays hears the exit, if it heard the enter.
    std::vector<Collider*> stayed;
    for (auto it = im.inside.begin(); it != im.inside.end();) {
        if (it->first.a == order || it->first.b == order) {
            const Impl::Pair& p = it->second;
            if (p.a == &c ? p.heardB : p.heardA) stayed.push_back(p.a == &c ? p.b : p.a);
            it = im.inside.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Collider*> stayedTouching;
    for (auto it = im.touching.begin(); it != im.touching.end();) {
        if (it->first.a == order || it->first.b == order) {
            const Impl::Pair& p = it->second;
            if (p.a == &c ? p.heardB : p.heardA) stayedTouching.push_back(p.a == &c ? p.b : p.a);
            it = im.touching.erase(it);
        } else {
            ++it;
        }
    }

    im.releaseCollider(s);
    im.colliderSlots.erase(found);
    std::erase_if(im.colliders, [&](const std::unique_ptr<Impl::ColliderSlot>& p) { return p.get() == &s; });
    c.world_ = nullptr;

    // Handlers may run outside a frame, where a destroyed object goes at once: check before each call.
    GameObject* leaving = &c.gameObject();
    struct Hearer {
        Collider* other;
        GameObject* object;
        bool trigger;
    };
    std::vector<Hearer> hearers;
    for (Collider* other : stayed) hearers.push_back({other, &other->gameObject(), true});
    for (Collider* other : stayedTouching) hearers.push_back({other, &other->gameObject(), false});
    for (const Hearer& h : hearers) {
        if (!im.holds(leaving, &c) || !im.holds(h.object, h.other)) continue;
        if (h.trigger) {
            im.deliverExit(*h.other, leaving, c, [&](Component& k) { k.onTriggerExit(c); });
        } else {
            im.deliverExit(*h.other, leaving, c, [&](Component& k) { k.onCollisionExit(Impl::collisionFor(c, {}, {})); });
        }
    }
}

void PhysicsWorld::colliderChanged(Collider& c) {
    auto it = impl_->colliderSlots.find(&c);
    if (it != impl_->colliderSlots.end()) impl_->markCollider(*it->second);
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.world_) return;
    auto slot = std::make_unique<Impl::BodySlot>();
    slot->rb = &rb;
    slot->order = impl_->nextOrder++;
    impl_->bodySlots[&rb] = slot.get();
    impl_->bodies.push_back(std::move(slot));
    impl_->structureDirty = true;
    rb.world_ = this;
    impl_->ownersStale = true; // colliders on and below it now belong to it
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    Impl& im = *impl_;
    auto found = im.bodySlots.find(&rb);
    if (found == im.bodySlots.end()) return;
    Impl::BodySlot& b = *found->second;
    im.releaseBody(b);
    for (auto& s : im.colliders)
        if (s->body == &b || s->owner == &rb) {
            s->body = nullptr;
            s->owner = nullptr;
            im.markCollider(*s);
        }
    im.bodySlots.erase(found);
    std::erase_if(im.bodies, [&](const std::unique_ptr<Impl::BodySlot>& p) { return p.get() == &b; });
    rb.world_ = nullptr;
    im.ownersStale = true;
}

void PhysicsWorld::bodyChanged(Rigidbody& rb) {
    if (Impl::BodySlot* b = impl_->slotOf(&rb)) impl_->markBody(*b);
}

void PhysicsWorld::addJoint(Joint& j) {
    if (j.world_) return;
    auto slot = std::make_unique<Impl::JointSlot>();
    slot->joint = &j;
    impl_->joints.push_back(std::move(slot));
    impl_->structureDirty = true;
    j.world_ = this;
}

void PhysicsWorld::removeJoint(Joint& j) {
    Impl& im = *impl_;
    auto it = std::find_if(im.joints.begin(), im.joints.end(), [&](const auto& s) { return s->joint == &j; });
    if (it == im.joints.end()) return;
    im.releaseJoint(**it);
    im.joints.erase(it);
    j.world_ = nullptr;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t mask,
                                                bool hitTriggers) {
    return impl_->ray(origin, direction, maxDistance, {mask, hitTriggers, nullptr, false});
}

std::optional<RaycastHit> PhysicsWorld::raycastIgnoring(Vec3 origin, Vec3 direction, float maxDistance,
                                                        std::uint32_t mask, const GameObject* ignore) {
    return impl_->ray(origin, direction, maxDistance, {mask, false, ignore, false});
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t mask,
                                                 bool hitTriggers) {
    Impl& im = *impl_;
    if (!finite(origin) || !Impl::castable(direction, maxDistance)) return {};
    im.prepare();
    Impl::AllRays cb(im, {mask, hitTriggers, nullptr, false}, maxDistance);
    RayWalk walk(cb, toBt(origin), toBt(origin + direction * maxDistance));
    im.broadphase.rayTest(walk.from, walk.to, walk);
    std::vector<std::pair<std::uint64_t, RaycastHit>> hits;
    for (const auto& [slot, hit] : cb.nearest) {
        const float d = hit.first * maxDistance;
        hits.emplace_back(slot->order, Impl::hitOf(*slot, origin + direction * d, fromBt(hit.second), d));
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   std::uint32_t mask, bool hitTriggers) {
    btSphereShape ball(std::max(radius, 0.0f));
    return impl_->sweep(ball, origin, Quat::identity(), direction, maxDistance, {mask, hitTriggers, nullptr, false});
}

std::optional<RaycastHit> PhysicsWorld::capsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                    float maxDistance, std::uint32_t mask, bool hitTriggers) {
    const CapsuleLayout c = layCapsule(point1, point2);
    btCapsuleShape capsule(std::max(radius, 0.0f), c.cylinder);
    return impl_->sweep(capsule, c.centre, c.rotation, direction, maxDistance, {mask, hitTriggers, nullptr, false});
}

std::optional<RaycastHit> PhysicsWorld::sweepCapsule(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                     float maxDistance, std::uint32_t mask, const GameObject* ignore) {
    const CapsuleLayout c = layCapsule(point1, point2);
    btCapsuleShape capsule(std::max(radius, 0.0f), c.cylinder);
    return impl_->sweep(capsule, c.centre, c.rotation, direction, maxDistance, {mask, false, ignore, true});
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, std::uint32_t mask, bool hitTriggers) {
    btSphereShape ball(std::max(radius, 0.0f));
    auto found = impl_->overlap(ball, centre, Quat::identity(), {mask, hitTriggers, nullptr, false});
    std::vector<Impl::ColliderSlot*> slots;
    for (auto& [slot, point] : found) slots.push_back(slot);
    std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->order < b->order; });
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::vector<Collider*> out;
    for (auto* s : slots) out.push_back(s->collider);
    return out;
}

std::vector<ContactPoint> PhysicsWorld::capsuleContacts(Vec3 point1, Vec3 point2, float radius, std::uint32_t mask,
                                                        const GameObject* ignore) {
    const CapsuleLayout c = layCapsule(point1, point2);
    btCapsuleShape capsule(std::max(radius, 0.0f), c.cylinder);
    auto found = impl_->overlap(capsule, c.centre, c.rotation, {mask, false, ignore, false});
    std::vector<ContactPoint> out;
    const Vec3 axis = point2 - point1;
    const float len2 = axis.sqrLength();
    for (auto& [slot, cp] : found) {
        const Vec3 at = fromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
        // Which way Bullet's normal points depends on the pair's order: turn it towards the
        // capsule's core, the nearest point of its axis.
        const float t = len2 > 0 ? std::clamp(Vec3::dot(at - point1, axis) / len2, 0.0f, 1.0f) : 0.0f;
        const Vec3 core = point1 + axis * t;
        Vec3 n = fromBt(cp.m_normalWorldOnB).normalized();
        if (Vec3::dot(n, core - at) < 0) n = -n;
        out.push_back({at, n, cp.getDistance()});
    }
    return out;
}

} // namespace bl
