// Colliders, bodies, queries and reports on small scenes built in code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {

// Writes every report it hears as "hit:Other", "part:Other", "enter:Other" or "exit:Other".
class Recorder : public Component {
    BL_COMPONENT(Recorder)
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    // Optional hook, called at the end of onTriggerEnter; when left empty, nothing extra runs.
    std::function<void(Collider&)> whenEntered;
    std::vector<std::string>* journal = nullptr; // a copy that outlives the component

    // The journal takes its copy first, because the move into events leaves the string e unusable
    // for a second push.
    void note(std::string e) {
        if (journal) journal->push_back(e);
        events.push_back(std::move(e));
    }
    void onCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        note("hit:" + c.otherName);
    }
    void onCollisionExit(const Collision& c) override {
        // Checked on every exit, so each test with a Recorder also proves that a parting report
        // carries no contacts.
        EXPECT_TRUE(c.contacts.empty());
        note("part:" + c.otherName);
    }
    void onTriggerEnter(Collider& c) override {
        note("enter:" + c.gameObject().name());
        // The event is noted before the hook runs. A hook that destroys the visitor makes this
        // same trigger hear an exit at once, and the other order would put "exit" ahead of
        // "enter".
        if (whenEntered) whenEntered(c);
    }
    void onTriggerExit(Collider& c) override { note("exit:" + c.gameObject().name()); }
};
BL_DEFINE_TYPE(Recorder)
void Recorder::describe(TypeBuilder<Recorder>&) {}

using Events = std::vector<std::string>;

struct PhysicsTest : ::testing::Test {
    // 1/64 is 0.015625. Frame time and fixed time are equal, so no remainder builds up, and a
    // count of frames can be read as time: 64 frames are one second.
    static constexpr double kDt = 1.0 / 64; // exact in binary: one fixed step per frame
    Engine engine{EngineConfig{}};
    // Bound from engine, so it has to stay declared after it; members are initialised in the order
    // they are declared.
    Scene& scene = engine.emptyScene();

    // The default for the fixture. Tests that need 50 Hz physics set fixedDeltaTime again in their
    // own first line.
    void SetUp() override { engine.time().fixedDeltaTime = kDt; }

    PhysicsWorld& world() { return PhysicsWorld::of(scene); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kDt);
    }

    // Places the object in world space, even under a parent, and leaves it inactive. The caller
    // adds its components and then activates it.
    GameObject& object(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
        auto& o = scene.createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }
    // Pass activateNow = false when more components must be in place before the object enters the
    // scene, as floor() and body() do for their Recorder.
    GameObject& box(const std::string& name, Vec3 at, Vec3 size, bool activateNow = true) {
        auto& o = object(name, at);
        o.addComponent<BoxCollider>().setSize(size);
        if (activateNow) scene.activate(o);
        return o;
    }
    // A floor whose top is at y = 0.
    GameObject& floor() {
        auto& f = box("Floor", {0, -0.5f, 0}, {40, 1, 40}, false);
        f.setTag("Ground");
        f.addComponent<Recorder>();
        scene.activate(f);
        return f;
    }
    // A dynamic box with gravity on, both being the Rigidbody's defaults. It starts to fall with
    // the first step unless something holds it.
    GameObject& body(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}) {
        auto& o = box(name, at, size, false);
        o.addComponent<Rigidbody>();
        o.addComponent<Recorder>();
        scene.activate(o);
        return o;
    }
    // Dereferences without a check, so the object must carry a Recorder and must not have been
    // destroyed.
    static Recorder& recorder(GameObject& o) { return *o.getComponent<Recorder>(); }
    static float y(GameObject& o) { return o.transform().position().y; }
};

TEST_F(PhysicsTest, RayCastKeepsToItsMaskAndLength) {
    auto& nearBox = box("Near", {0, 0, 5}, {1, 1, 1});
    auto& farBox = box("Far", {0, 0, 10}, {1, 1, 1});
    nearBox.setLayer(3);
    farBox.setLayer(5);
    struct Case {
        std::uint32_t mask;
        float length;
        const char* expected; // nullptr: no hit
        float distance;
    };
    // The boxes are 1 deep and centred at z = 5 and z = 10, so their near faces are at 4.5 and
    // 9.5. Lengths of 4.4 and 9.4 stop 0.1 short of a face, and 9.6 just reaches the far one. With
    // only bit 5 in the mask, the ray passes through the near box.
    const Case cases[] = {
        {LayerMask::all, 20, "Near", 4.5f},
        {LayerMask::bit(5), 20, "Far", 9.5f},
        {LayerMask::bit(3) | LayerMask::bit(5), 4.4f, nullptr, 0},
        {LayerMask::bit(5), 9.4f, nullptr, 0},
        {LayerMask::bit(5), 9.6f, "Far", 9.5f},
        {LayerMask::all & ~(LayerMask::bit(3) | LayerMask::bit(5)), 20, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " length " << c.length);
        auto hit = world().raycast({0, 0, 0}, {0, 0, 1}, c.length, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), c.expected);
        EXPECT_EQ(hit->collider, hit->object->getComponent<BoxCollider>());
        // These boxes have no Rigidbody, so a static hit reports null here.
        EXPECT_EQ(hit->rigidbody, nullptr);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        // The normal points back towards the ray's start, against its +z direction.
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
    // A layer change is seen by the next cast.
    farBox.setLayer(3);
    // Both boxes are now on layer 3, so the mask that found Far at 9.5 finds nothing, without a
    // frame in between.
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, 20, LayerMask::bit(5)));
}

TEST_F(PhysicsTest, RayCastAllListsEachColliderOnceNearestFirstAndTriggersOnlyWhenAsked) {
    // The farther box is made first, so a list in order of creation would fail the check on
    // sorting.
    box("C", {0, 0, 9}, {1, 1, 1});
    box("A", {0, 0, 3}, {1, 1, 1});
    auto& zone = box("Zone", {0, 0, 6}, {2, 2, 2});
    zone.getComponent<BoxCollider>()->setTrigger(true);

    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.object->name());
        return out;
    };
    auto solid = world().raycastAll({0, 0, 0}, {0, 0, 1}, 20);
    EXPECT_EQ(names(solid), (std::vector<std::string>{"A", "C"}));
    auto all = world().raycastAll({0, 0, 0}, {0, 0, 1}, 20, LayerMask::all, true);
    ASSERT_EQ(names(all), (std::vector<std::string>{"A", "Zone", "C"}));
    // The zone is 2 deep around z = 6, so the ray enters it at 5.
    EXPECT_NEAR(all[1].distance, 5, 1e-3f);
    // The ray runs from z = 4 to z = 7, between A, which ends at 3.5, and C, which begins at 8.5.
    // Only the trigger lies on its way.
    EXPECT_FALSE(world().raycast({0, 0, 4}, {0, 0, 1}, 3)) << "the trigger is not hit by default";
}

TEST_F(PhysicsTest, CastsDoNotHitWhatTheyStartInside) {
    // Spans -1 to 1 on each axis, so both the ray's start and the whole 0.25 ball begin inside it.
    box("Around", {0, 0, 0}, {2, 2, 2});
    box("Beyond", {0, 0, 5}, {1, 1, 1});
    auto ray = world().raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->object->name(), "Beyond");
    auto ball = world().sphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 20);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->object->name(), "Beyond");
}

TEST_F(PhysicsTest, SphereCastHitsWhatAThinRayMisses) {
    // A thin pole just beside the ray's line.
    box("Pole", {0.3f, 0, 5}, {0.1f, 4, 0.1f});
    // The pole covers x = 0.25 to 0.35, so a ray along x = 0 passes it with 0.25 to spare.
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, 10));
    auto hit = world().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Pole");
    // The ball touches the pole's near edge (0.25, 4.95) when its centre is 0.433 short of it.
    EXPECT_NEAR(hit->distance, 4.517f, 0.05f);
    EXPECT_NEAR(hit->point.z, 4.95f, 0.05f);
    // The ball needs about 4.517 of travel to touch, from 4.95 - sqrt(0.5² - 0.25²), so a cast of
    // 4.4 ends before it.
    EXPECT_FALSE(world().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 4.4f)) << "too short";
    // A radius of 0.2 is less than the 0.25 gap beside the pole.
    EXPECT_FALSE(world().sphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, 10)) << "too thin";
}

TEST_F(PhysicsTest, MovingOrScalingAStaticColliderIsSeenByTheNextCast) {
    auto& wall = box("Wall", {0, 0, 5}, {1, 1, 1});
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, 10));
    // No frame is stepped anywhere in this test, so the queries themselves have to pick up changes
    // made to a transform or a shape since the last cast.
    wall.transform().setPosition({10, 0, 5});
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, 10));
    ASSERT_TRUE(world().raycast({10, 0, 0}, {0, 0, 1}, 10));
    // Scale reaches the shape: twice as wide, it covers x = 9.2.
    EXPECT_FALSE(world().raycast({9.2f, 0, 0}, {0, 0, 1}, 10));
    // The wall covered x = 9.5 to 10.5. Doubled in width about its centre at 10 it covers 9 to 11,
    // while its front face stays at z = 4.5.
    wall.transform().setLocalScale({2, 1, 1});
    auto hit = world().raycast({9.2f, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    // So does a change of size: three deep, its face is at z = 3.5.
    wall.getComponent<BoxCollider>()->setSize({1, 1, 3});
    hit = world().raycast({10, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
}

TEST_F(PhysicsTest, DroppedBodyLandsAndReportsTheContactOnce) {
    auto& ground = floor();
    auto& crate = body("Crate", {0, 2.5f, 0});
    // Two seconds. The fall of 2 units takes about 0.64 s, which leaves the rest for the crate to
    // settle.
    frames(128);
    EXPECT_NEAR(y(crate), 0.5f, 0.02f);
    EXPECT_NEAR(crate.getComponent<Rigidbody>()->velocity().y, 0, 0.05f);

    // A contact that lasts over many steps is reported once, when it begins. This is an ASSERT
    // because the next line indexes collisions[0].
    ASSERT_EQ(recorder(crate).events, (Events{"hit:Floor"}));
    const Collision& c = recorder(crate).collisions[0];
    EXPECT_EQ(c.other, &ground);
    EXPECT_EQ(c.otherCollider, ground.getComponent<BoxCollider>());
    EXPECT_EQ(c.otherTag, "Ground");
    ASSERT_FALSE(c.contacts.empty());
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "out of the floor, towards the crate";
        EXPECT_NEAR(p.point.y, 0, 0.05f);
    }
    // It fell 2 units: about 6.3 units a second, the floor coming up at it.
    EXPECT_NEAR(c.relativeVelocity.y, 6.3f, 0.4f);

    ASSERT_EQ(recorder(ground).events, (Events{"hit:Crate"}));
    // Each side gets its own view of the contact, with the normal pointing from the other object
    // towards itself, so the floor sees it reversed.
    EXPECT_NEAR(recorder(ground).collisions[0].contacts[0].normal.y, -1, 1e-3f);
    // body() sets no tag, so this is the default one.
    EXPECT_EQ(recorder(ground).collisions[0].otherTag, "Untagged");

    // Lifted by game code (a teleport), it falls again and touches anew.
    crate.transform().setPosition({0, 2, 0});
    // Two steps are enough to report the parting. They drop the crate by less than 0.01, so the
    // check on 1.9 shows that the simulation kept the new position and did not write the old one
    // back.
    frames(2);
    EXPECT_GT(y(crate), 1.9f);
    frames(100);
    EXPECT_NEAR(y(crate), 0.5f, 0.02f);
    EXPECT_EQ(recorder(crate).events, (Events{"hit:Floor", "part:Floor", "hit:Floor"}));
    EXPECT_EQ(recorder(ground).events, (Events{"hit:Crate", "part:Crate", "hit:Crate"}));
}

TEST_F(PhysicsTest, ABodyLeavingTheWorldEndsItsContactForTheOtherSideOnly) {
    auto& ground = floor();
    // Starts exactly at rest on the floor, its underside at y = 0, so a few steps are enough to
    // make the contact.
    auto& crate = body("Crate", {0, 0.5f, 0});
    frames(4);
    ASSERT_EQ(recorder(ground).events, (Events{"hit:Crate"}));

    // No frame is stepped before the checks. The floor has to hear "part" from inside this call,
    // not at the next step.
    crate.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(recorder(ground).events, (Events{"hit:Crate", "part:Crate"})) << "at once";
    EXPECT_EQ(recorder(crate).events, (Events{"hit:Floor"})) << "the leaving side hears nothing";
    frames(2);
    EXPECT_EQ(recorder(ground).events.size(), 2u);

    // Put back at its resting height before the collider returns, so that it meets the floor as a
    // new contact.
    crate.transform().setPosition({0, 0.5f, 0});
    crate.getComponent<BoxCollider>()->setEnabled(true);
    frames(4);
    // The crate and its Recorder are gone after this, so only the floor's events are read from
    // here on.
    scene.destroy(crate);
    EXPECT_EQ(recorder(ground).events, (Events{"hit:Crate", "part:Crate", "hit:Crate", "part:Crate"}));
    frames(2);
    EXPECT_EQ(recorder(ground).events.size(), 4u);
}

TEST_F(PhysicsTest, GravityMovesOnlyDynamicBodiesThatUseIt) {
    struct Case {
        const char* name;
        bool kinematic, gravity, bodyEnabled;
        bool falls;
    };
    const Case cases[] = {
        {"dynamic", false, true, true, true},
        {"kinematic", true, true, true, false},
        {"gravity off", false, false, true, false},
        {"body disabled", false, true, false, false},
    };
    for (const Case& c : cases) {
        auto& o = box(c.name, {0, 10, 0}, {1, 1, 1}, false);
        auto& rb = o.addComponent<Rigidbody>();
        rb.setKinematic(c.kinematic);
        rb.setUseGravity(c.gravity);
        rb.setEnabled(c.bodyEnabled);
        scene.activate(o);
        // The index in cases gives x = 0, 3, 6 and 9, which keeps the unit boxes from touching and
        // disturbing each other.
        o.transform().setPosition({static_cast<float>(&c - cases) * 3, 10, 0});
    }
    frames(32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float at = y(*scene.find(c.name));
        // 32 frames are 0.5 s, so t² is 0.25 and the fall is about 1.23. The sum over whole steps
        // comes to about 1.26, well within the tolerance.
        if (c.falls) EXPECT_NEAR(at, 10 - 0.5f * 9.81f * 0.25f, 0.1f);
        else EXPECT_EQ(at, 10);
    }
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step, for 10 units on a body of mass 2
    };
    // With mass 2 and a step of 1/64 s, the same 10 units give about 0.078, 5, 10 and 0.156. Only
    // Force and Impulse divide by the mass, and only Force and Acceleration scale with the step.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 / 64},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
        {ForceMode::Acceleration, 10.0f / 64},
    };
    std::vector<Rigidbody*> bodies;
    for (const Case& c : cases) {
        // Three units apart. The fastest body moves about 0.16 in a step, so none reaches its
        // neighbour during the two steps.
        auto& o = body("B" + std::to_string(bodies.size()), {static_cast<float>(bodies.size()) * 3, 0, 0});
        auto& rb = *o.getComponent<Rigidbody>();
        rb.setMass(2);
        rb.setUseGravity(false);
        rb.addForce({10, 0, 0}, c.mode);
        bodies.push_back(&rb);
    }
    // Index 2 is VelocityChange, the mode one would most expect to act at once; it is queued like
    // the others.
    EXPECT_EQ(bodies[2]->velocity().x, 0) << "forces wait for the fixed step";
    frames(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expected, 1e-4f);
    }
    frames(1);
    // If the force were still applied in the second step, the velocity would have doubled to about
    // 0.156.
    EXPECT_NEAR(bodies[0]->velocity().x, cases[0].expected, 1e-4f) << "a force lasts one step";
}

TEST_F(PhysicsTest, KinematicBodyPassingThroughATriggerReportsEnterAndExitOnce) {
    auto& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, false);
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<Recorder>();
    scene.activate(zone);

    auto& mover = object("Mover", {-4, 0, 0});
    mover.addComponent<SphereCollider>().setRadius(0.5f);
    mover.addComponent<Rigidbody>().setKinematic(true);
    mover.addComponent<Recorder>();
    // The mover passes right through the crate added next, and its expected events name only the
    // zone: a kinematic body and a static one report no hit either.
    scene.activate(mover);
    // A static collider inside the volume is not reported: one side must move.
    box("Crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f});

    std::vector<std::size_t> seenAt;
    // Carries the mover from x = -4 to x = 4 in moves of 0.1, one fixed step after each.
    for (int i = 0; i <= 80; ++i) {
        mover.transform().setPosition({-4 + 0.1f * static_cast<float>(i), 0, 0});
        const std::size_t before = recorder(zone).events.size();
        frames(1);
        // Keeps the index of the step in which the zone heard something, so the place of each
        // report can be checked as well as its order.
        if (recorder(zone).events.size() != before) seenAt.push_back(static_cast<std::size_t>(i));
    }
    EXPECT_EQ(recorder(zone).events, (Events{"enter:Mover", "exit:Mover"}));
    EXPECT_EQ(recorder(mover).events, (Events{"enter:Zone", "exit:Zone"}));
    // Entered when the ball's edge crossed x = -1 and left when it passed x = 1 + 1.
    ASSERT_EQ(seenAt.size(), 2u);
    // With a radius of 0.5 and zone faces at x = -1 and x = 1, the centre should be near -1.5 on
    // entry (i = 25) and near 1.5 on exit (i = 55). The tolerance allows a report to come one move
    // late.
    EXPECT_NEAR(-4 + 0.1f * static_cast<float>(seenAt[0]), -1.5f, 0.15f);
    EXPECT_NEAR(-4 + 0.1f * static_cast<float>(seenAt[1]), 1.5f, 0.15f);
    EXPECT_EQ(y(mover), 0) << "a kinematic body does not fall";
}

TEST_F(PhysicsTest, CharacterWalkingThroughATriggerReportsEnterAndExitOnce) {
    floor();
    auto& zone = box("Zone", {0, 1, 3}, {4, 2, 1}, false);
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<Recorder>();
    scene.activate(zone);
    auto& walker = object("Walker", {0, 0, 0});
    // The walker has no Rigidbody. The controller alone has to count as the moving side for the
    // trigger to report it.
    auto& cc = walker.addComponent<CharacterController>();
    cc.setCenter({0, 1.08f, 0});
    walker.addComponent<Recorder>();
    scene.activate(walker);
    for (int i = 0; i < 100; ++i) {
        // A hundred moves of 0.06 make 6 units along z, right through the zone from 2.5 to 3.5.
        // The small downward part keeps the walker pressed to the floor.
        cc.move({0, -0.05f, 0.06f});
        frames(1);
    }
    EXPECT_GT(walker.transform().position().z, 5.9f) << "triggers do not block";
    EXPECT_EQ(recorder(zone).events, (Events{"enter:Walker", "exit:Walker"}));
    EXPECT_EQ(recorder(walker).events, (Events{"enter:Zone", "exit:Zone"}));
}

TEST_F(PhysicsTest, LeavingTheWorldInsideATriggerIsAnExitForTheTriggerOnly) {
    auto& zone = box("Zone", {0, 0, 0}, {4, 4, 4}, false);
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<Recorder>();
    scene.activate(zone);
    auto& guest = object("Guest", {0, 0, 0});
    guest.addComponent<SphereCollider>();
    guest.addComponent<Rigidbody>().setKinematic(true);
    guest.addComponent<Recorder>();
    scene.activate(guest);
    frames(1);
    ASSERT_EQ(recorder(zone).events, (Events{"enter:Guest"}));

    guest.setActive(false);
    EXPECT_EQ(recorder(zone).events, (Events{"enter:Guest", "exit:Guest"})) << "at once";
    frames(3);
    // Coming back inside the volume counts as a new visit, so a second "enter" is due although the
    // guest never moved.
    guest.setActive(true);
    frames(1);
    guest.getComponent<SphereCollider>()->setEnabled(false);
    EXPECT_EQ(recorder(zone).events, (Events{"enter:Guest", "exit:Guest", "enter:Guest", "exit:Guest"}));
    EXPECT_EQ(recorder(guest).events, (Events{"enter:Zone", "enter:Zone"})) << "the leaving side hears nothing";

    guest.getComponent<SphereCollider>()->setEnabled(true);
    frames(1);
    scene.destroy(guest);
    EXPECT_EQ(recorder(zone).events.back(), "exit:Guest");
    // Three visits, ended by deactivation, by disabling the collider and by destruction, each give
    // one enter and one exit.
    EXPECT_EQ(recorder(zone).events.size(), 6u);
    frames(2);
    EXPECT_EQ(recorder(zone).events.size(), 6u);
}

TEST_F(PhysicsTest, HandlerThatDestroysTheVisitorEndsItsVisit) {
    auto& zone = box("Zone", {0, 0, 0}, {4, 4, 4}, false);
    zone.getComponent<BoxCollider>()->setTrigger(true);
    auto& guard = zone.addComponent<Recorder>();
    scene.activate(zone);
    // Destroys the visitor while its enter is still being reported, so the dispatch has to cope
    // with a collider that vanishes between the two sides.
    guard.whenEntered = [&](Collider& c) { scene.destroy(c.gameObject()); };

    auto& guest = object("Guest", {0, 0, 0});
    guest.addComponent<SphereCollider>();
    guest.addComponent<Rigidbody>().setKinematic(true);
    Events heardByGuest;
    // The guest's Recorder dies with the guest, so what it heard can only be read from a list
    // owned by the test.
    guest.addComponent<Recorder>().journal = &heardByGuest;
    scene.activate(guest);
    frames(2);
    EXPECT_EQ(guard.events, (Events{"enter:Guest", "exit:Guest"}));
    EXPECT_TRUE(heardByGuest.empty()) << "destroyed before its turn";
    EXPECT_EQ(scene.find("Guest"), nullptr);
}

TEST_F(PhysicsTest, BodyMadeOfChildCollidersMovesAndIsHitAsOne) {
    auto& root = object("Cart", {0, 0, 0});
    root.addComponent<BoxCollider>();
    auto& rb = root.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    auto& arm = object("Arm", {2, 0, 0}, &root);
    // The arm has no Rigidbody of its own, so its collider belongs to the body on the root, which
    // hit->rigidbody shows below.
    auto& armBall = arm.addComponent<SphereCollider>();
    // Activating the root brings in the arm too; it is not activated on its own.
    scene.activate(root);

    auto hit = world().raycast({2, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &armBall);
    EXPECT_EQ(hit->object, &arm);
    EXPECT_EQ(hit->rigidbody, &rb);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    hit = world().raycast({0, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &root);

    rb.setVelocity({1, 0, 0});
    // One second at 1 unit per second, which takes the root to x = 1 and the arm from x = 2 to x =
    // 3.
    frames(64);
    EXPECT_NEAR(root.transform().position().x, 1, 1e-3f);
    hit = world().raycast({3, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &arm) << "the part moved with its body";
    EXPECT_EQ(world().overlapSphere({3, 0, 0}, 0.1f), (std::vector<Collider*>{&armBall}));
}

TEST_F(PhysicsTest, ContactsNameThePartOfABodyThatTouched) {
    auto& ground = floor();
    // A stool: a seat on a leg that reaches lower; only the leg lands.
    auto& stool = object("Stool", {0, 2, 0});
    stool.addComponent<BoxCollider>().setSize({1, 0.2f, 1});
    // Keeps the stool upright, so that the seat cannot tip over and add a contact of its own.
    stool.addComponent<Rigidbody>().setFreezeRotation(true);
    stool.addComponent<Recorder>();
    auto& leg = object("Leg", {0, 1.5f, 0}, &stool);
    auto& legBox = leg.addComponent<BoxCollider>();
    legBox.setSize({0.2f, 0.8f, 0.2f});
    leg.addComponent<Recorder>();
    scene.activate(stool);
    frames(100);
    // The leg spans y = 1.1 to 1.9 at first, falls 1.1 and stands with its centre at half its
    // height. The seat, 0.5 above that centre, stays clear of the floor.
    EXPECT_NEAR(y(leg), 0.4f, 0.02f);
    ASSERT_EQ(recorder(ground).events, (Events{"hit:Leg"}));
    EXPECT_EQ(recorder(ground).collisions[0].otherCollider, &legBox);
    EXPECT_EQ(recorder(leg).events, (Events{"hit:Floor"}));
    EXPECT_EQ(recorder(stool).events, (Events{"hit:Floor"})) << "the body's object hears its part";
}

TEST_F(PhysicsTest, ReportsReachTheBodysObjectAndATriggerOnABodyIgnoresItsOwnBody) {
    floor();
    auto& crate = body("Crate", {0, 1.5f, 0});
    auto& sensor = object("Sensor", {0, 0, 0}, &crate);
    // object() placed the sensor at the world origin; this moves it to the crate's centre before
    // it is activated.
    sensor.transform().setLocalPosition({0, 0, 0});
    // Reaches 0.3 below the crate's underside, so it meets the floor when the crate's centre is at
    // 0.8, before the box lands at 0.5. That fixes the order of the crate's two events below. It
    // also overlaps the crate itself from the start, which must not be reported.
    sensor.addComponent<SphereCollider>().setRadius(0.8f);
    sensor.getComponent<SphereCollider>()->setTrigger(true);
    sensor.addComponent<Recorder>();
    scene.activate(sensor);
    frames(100);
    EXPECT_NEAR(y(crate), 0.5f, 0.02f);
    EXPECT_EQ(recorder(sensor).events, (Events{"enter:Floor"}));
    // The crate's object hears its own box land and its sensor's enter.
    EXPECT_EQ(recorder(crate).events, (Events{"enter:Floor", "hit:Floor"}));
}

TEST_F(PhysicsTest, SleepingBodyWakesWhenItsSupportMovesAway) {
    auto& shelf = box("Shelf", {0, 0, 0}, {2, 0.2f, 2});
    auto& crate = body("Crate", {0, 0.6f, 0});
    frames(64 * 5);
    ASSERT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());
    const float rest = y(crate);
    EXPECT_NEAR(rest, 0.6f, 0.02f);
    // A sleeping body is not stepped, so unless moving the shelf wakes it, the crate would hang in
    // the air.
    shelf.transform().setPosition({10, 0, 0});
    frames(32);
    EXPECT_FALSE(crate.getComponent<Rigidbody>()->isSleeping());
    // Half a second of free fall is about 1.2 units. Nothing lies below, so the crate is still
    // falling, and awake, when it is checked.
    EXPECT_LT(y(crate), rest - 0.5f);
}

TEST_F(PhysicsTest, MeshCollidersTakeTrianglesOrTheRenderersPrimitive) {
    auto& ground = object("Ground", {0, 0, 0});
    ground.addComponent<MeshRenderer>().mesh = "plane";
    ground.getComponent<MeshRenderer>()->size = {10, 0, 10};
    // Given no vertices of its own, it takes its shape from the renderer on the same object: a
    // plane reaching 5 units either way, which the ray at x = 6 misses.
    ground.addComponent<MeshCollider>();
    scene.activate(ground);
    auto hit = world().raycast({1, 3, 1}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3, 1e-3f);
    EXPECT_FALSE(world().raycast({6, 3, 0}, {0, -1, 0}, 10)) << "off the plane's edge";

    // A ramp of two triangles rising along +x; a crate dropped on it lands on the slope.
    auto& ramp = object("Ramp", {20, 0, 0});
    auto& mesh = ramp.addComponent<MeshCollider>();
    mesh.setVertices({{-2, 0, -2}, {2, 2, -2}, {2, 2, 2}, {-2, 0, 2}});
    // The last triple names vertices 7, 8 and 9, while only 0 to 3 exist. The checks below expect
    // the two valid triangles to work all the same.
    mesh.setIndices({0, 1, 2, 0, 2, 3, 7, 8, 9});
    scene.activate(ramp);
    hit = world().raycast({20, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1, 1e-3f);
    // A rise of 2 over 4 gives a normal of (1, 2) / sqrt(5), so x is 0.447 in size. The sign is
    // left out, so the check holds whichever way the triangles face.
    EXPECT_NEAR(std::abs(hit->normal.x), 0.447f, 1e-3f);

    auto& crate = body("Crate", {19, 3, 0}, {0.5f, 0.5f, 0.5f});
    frames(60);
    EXPECT_FALSE(recorder(crate).events.empty());
    EXPECT_EQ(recorder(crate).events.front(), "hit:Ramp");
    // The slope is at y = 0.5 under x = 19. A crate that fell through would be below -1 after 60
    // frames.
    EXPECT_GT(y(crate), 0.3f);
}

TEST_F(PhysicsTest, SameSceneTwiceGivesTheSamePoses) {
    auto run = [](std::vector<Vec3>& poses) {
        // Each run builds its own engine, so nothing is carried over from the first to the second.
        Engine e{EngineConfig{}};
        e.time().fixedDeltaTime = kDt;
        Scene& s = e.emptyScene();
        auto& f = s.createObject("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<BoxCollider>().setSize({20, 1, 20});
        s.activate(f);
        std::vector<GameObject*> crates;
        for (int i = 0; i < 8; ++i) {
            auto& o = s.createObject("Crate" + std::to_string(i));
            // The sideways offsets and the tilt make the stack unstable, so it collapses through
            // many contacts instead of standing still.
            o.transform().setPosition({0.3f * static_cast<float>(i % 3), 0.6f + 1.1f * static_cast<float>(i), 0.1f * static_cast<float>(i)});
            o.transform().setEulerAngles({0, 17.0f * static_cast<float>(i), 5});
            if (i % 2) o.addComponent<BoxCollider>();
            else o.addComponent<CapsuleCollider>().setDirection(i % 3);
            o.addComponent<Rigidbody>();
            s.activate(o);
            crates.push_back(&o);
        }
        for (int i = 0; i < 200; ++i) e.step(kDt);
        // Positions are copied out, because the engine and its objects end with this lambda.
        for (auto* o : crates) poses.push_back(o->transform().position());
    };
    std::vector<Vec3> first, second;
    run(first);
    run(second);
    ASSERT_EQ(first.size(), second.size());
    // Exact equality with no tolerance: the two runs must agree in every coordinate.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
    bool spread = false;
    // The crates start with x at most 0.6 and z at most 0.7, so passing either limit shows that
    // one was pushed outwards.
    for (const Vec3& p : first) spread |= std::abs(p.x) > 0.7f || std::abs(p.z) > 0.9f;
    EXPECT_TRUE(spread) << "the stack toppled, so the test compares a real simulation";
}

TEST_F(PhysicsTest, SceneFilesCanSetColliderAndBodyFieldsByName) {
    ComponentRegistry registry;
    registerPhysicsComponents(registry);
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody",
                             "CharacterController"})
        EXPECT_NE(registry.find(name), nullptr) << name;

    auto& o = object("Door", {0, 0, 5});
    const TypeInfo* boxType = registry.find("BoxCollider");
    Component& c = o.addComponent(boxType->create(), boxType);
    // The size is given as a list of numbers and the centre below as a Vec3; the fields take both
    // forms.
    EXPECT_EQ(boxType->field("size")->set(c, ValueList{1.0, 1.0, 4.0}), "");
    EXPECT_EQ(boxType->field("center")->set(c, Vec3{0, 0, 1}), "");
    const TypeInfo* bodyType = registry.find("Rigidbody");
    Component& rb = o.addComponent(bodyType->create(), bodyType);
    EXPECT_EQ(bodyType->field("isKinematic")->set(rb, true), "");
    scene.activate(o);
    auto hit = world().raycast({0, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    // The local centre shifts the box to z = 6, and half its depth of 4 brings the face to z = 4.
    EXPECT_NEAR(hit->distance, 4, 1e-3f);
    EXPECT_EQ(hit->rigidbody, &rb);
    frames(10);
    // Exactly unmoved, which shows that isKinematic, set by name, reached the body; a dynamic one
    // would have fallen.
    EXPECT_EQ(o.transform().position(), (Vec3{0, 0, 5}));
}

// A cafe's thin floor and a computer case set down on it, stepped as the game steps (50 Hz physics,
// 60 Hz frames).
TEST_F(PhysicsTest, ItemRestingOnAThinFloorFallsAsleepStaysAsleepAndWakesWhenHit) {
    engine.time().fixedDeltaTime = 0.02;
    // Used in place of the fixture's frames(), which steps 1/64 s. At 60 Hz against 50 Hz, six
    // frames hold five fixed steps, so some frames run no physics at all.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
    };
    auto& ground = object("Floor", {0, 0, 0});
    auto& slab = ground.addComponent<BoxCollider>();
    slab.setSize({12, 0.2f, 10});
    slab.setCenter({0, -0.1f, 0});
    scene.activate(ground);
    auto& item = object("Case", {1, 0.01f, 1});
    auto& part = item.addComponent<BoxCollider>();
    part.setSize({0.21f, 0.44f, 0.43f});
    // Half the height, which puts the object's origin at the underside of the box. At rest y(item)
    // is therefore about 0, and the item starts 0.01 above the floor.
    part.setCenter({0, 0.22f, 0});
    auto& rb = item.addComponent<Rigidbody>();
    rb.setMass(1.5f);
    scene.activate(item);

    // Hides the fixture's frames() for the rest of this test; use step() to advance time here.
    int frames = 0;
    while (!rb.isSleeping() && frames < 60 * 5) {
        step(1);
        ++frames;
    }
    ASSERT_TRUE(rb.isSleeping()) << "still awake after " << frames << " frames";
    const float rest = y(item);
    EXPECT_NEAR(rest, 0, 0.005f);
    for (int i = 0; i < 60 * 20; ++i) {
        step(1);
        ASSERT_TRUE(rb.isSleeping()) << "woke " << i << " frames after falling asleep";
        // Exactly zero: a sleeping body must not keep a small leftover velocity.
        ASSERT_EQ(rb.velocity(), Vec3{});
    }
    EXPECT_EQ(y(item), rest);

    // A box dropped on it wakes it, and both come to rest, the box on top.
    auto& load = body("Load", {1, 1.2f, 1}, {0.2f, 0.2f, 0.2f});
    // The load falls 0.66 to the item's top at 0.44, which takes about 0.37 s. Half a second
    // covers the impact and is too short for the item to fall asleep again.
    step(30);
    EXPECT_FALSE(rb.isSleeping());
    step(60 * 5);
    // The item's height of 0.44 plus half of the load's 0.2.
    EXPECT_NEAR(y(load), 0.54f, 0.01f);
    EXPECT_NEAR(y(item), rest, 0.005f);

    // Pushed from the side, it slides.
    step(60 * 5);
    ASSERT_TRUE(rb.isSleeping());
    auto& ball = body("Ball", {-1, 0.2f, 1}, {0.2f, 0.2f, 0.2f});
    // The gap to the item is about 1.8 units, roughly 0.3 s at this speed, so the hit falls well
    // within the 60 frames.
    ball.getComponent<Rigidbody>()->setVelocity({6, 0, 0});
    step(60);
    EXPECT_GT(item.transform().position().x, 1.01f);
}

// Triggers that stand still sleep with what sleeps around them; what they report must not change.
TEST_F(PhysicsTest, ATriggerAtRestStillSeesWhatComesGoesOrLiesWhereItIsMoved) {
    // frames() still advances 1/64 s, so here a frame may pass without a fixed step. The frame
    // counts below leave room for that.
    engine.time().fixedDeltaTime = 0.02;
    floor();
    auto& crate = body("Crate", {0, 0.5f, 0});
    auto& other = body("Other", {6, 0.5f, 0});
    // Waits up to 300 frames until both bodies sleep. A failed ASSERT in here leaves only this
    // lambda, not the test.
    const auto settle = [&] {
        for (int i = 0; i < 60 * 5 && !(crate.getComponent<Rigidbody>()->isSleeping() &&
                                        other.getComponent<Rigidbody>()->isSleeping()); ++i)
            frames(1);
        ASSERT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());
        ASSERT_TRUE(other.getComponent<Rigidbody>()->isSleeping());
    };
    settle();

    // Set down over a sleeping crate, it finds it, and nothing more while all rests.
    auto& zone = box("Zone", {0, 1, 0}, {3, 2, 3}, false);
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<Recorder>();
    scene.activate(zone);
    frames(120);
    EXPECT_EQ(recorder(zone).events, (Events{"enter:Crate"}));

    // A ball flying through, over the crate, is seen coming and going.
    auto& ball = body("Ball", {-3, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
    ball.getComponent<Rigidbody>()->setUseGravity(false);
    ball.getComponent<Rigidbody>()->setVelocity({8, 0, 0});
    frames(90);
    EXPECT_EQ(recorder(zone).events, (Events{"enter:Crate", "enter:Ball", "exit:Ball"}));
    // The ball has already left the zone, so destroying it must not add a second exit.
    scene.destroy(ball);
    frames(1);

    // The sleeping crate, carried out, is seen leaving.
    crate.transform().setPosition({0, 0.5f, -5});
    frames(60);
    EXPECT_EQ(recorder(zone).events.back(), "exit:Crate");

    // Moved onto the other sleeping body, the zone finds it.
    settle();
    zone.transform().setPosition({6, 1, 0});
    frames(30);
    EXPECT_EQ(recorder(zone).events.back(), "enter:Other");
    // Enter and exit for the crate and for the ball, then one enter for the other body.
    EXPECT_EQ(recorder(zone).events.size(), 5u);

    // A trigger riding on a body that fell asleep goes where the body is carried.
    auto& table = body("Table", {-6, 0.5f, 0});
    auto& sensor = object("Sensor", {}, &table);
    // Beside and above the table: the sensor spans y = 0.6 to 1.6, clear of the floor, so it has
    // nothing to report until the table is moved.
    sensor.transform().setLocalPosition({0, 0.6f, 1.5f});
    sensor.addComponent<BoxCollider>().setSize({1, 1, 1});
    sensor.getComponent<BoxCollider>()->setTrigger(true);
    sensor.addComponent<Recorder>();
    scene.activate(sensor);
    for (int i = 0; i < 60 * 5 && !table.getComponent<Rigidbody>()->isSleeping(); ++i) frames(1);
    ASSERT_TRUE(table.getComponent<Rigidbody>()->isSleeping());
    frames(60);
    EXPECT_EQ(recorder(sensor).events, Events{});
    // Carries the sensor to (6, 1.1, 0), where it overlaps the top of the other body and the zone.
    // The table itself stops 0.5 short of that body, so it does not push it.
    table.transform().setPosition({6, 0.5f, -1.5f});
    frames(30);
    // The zone is a trigger too: two triggers report each other when one of them rides on a body.
    EXPECT_EQ(recorder(sensor).events, (Events{"enter:Zone", "enter:Other"})) << "the sensor now lies over the other body";
}

} // namespace
} // namespace bl
