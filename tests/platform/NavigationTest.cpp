// The navigation mesh baked from surface boxes, and agents walking on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace bl {
namespace {

// Length of one simulated frame in seconds, so sixty steps make one second. At 3.5 m/s an agent
// covers about 0.058 m in a frame, which is the scale to judge the tolerances below by.
constexpr double kFrame = 1.0 / 60;

// Leaves height out, so a small offset between the mesh and the slab's top does not eat into a
// tolerance. Tests that care about height check y on its own.
float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// An obstacle box as seen from above: its centre, its heading and its half extents in world units.
struct Footprint {
    Vec3 centre;
    Quat rotation;
    float halfX, halfZ;

    // Takes a snapshot, so a box that is moved afterwards needs a new Footprint. The object must
    // carry a NavMeshSurface, because the pointer is used without a test. Scale goes into the half
    // extents: size 1 at scale 6 gives halfX 3, the same as size 6 at scale 1.
    explicit Footprint(const GameObject& o) {
        const auto& t = o.transform();
        const auto* s = o.getComponent<NavMeshSurface>();
        centre = t.transformPoint(s->center);
        rotation = t.rotation();
        halfX = s->size.x * t.lossyScale().x / 2;
        halfZ = s->size.z * t.lossyScale().z / 2;
    }
    // The point in the box's own axes (unscaled).
    Vec3 local(Vec3 p) const { return rotation.inverse() * (p - centre); }
    // How far a point keeps from the box seen from above; 0 inside.
    float clearance(Vec3 p) const {
        // Works in the box's own axes, where the distance beyond a side is clamped at 0. With
        // halfX 3 and halfZ 0.5, a local point (6, 0, 4.5) gives dx 3 and dz 4, hence a clearance
        // of 5. Local y is dropped, so the result fits boxes turned about the vertical axis.
        Vec3 l = local(p);
        float dx = std::max(std::fabs(l.x) - halfX, 0.0f), dz = std::max(std::fabs(l.z) - halfZ, 0.0f);
        return std::hypot(dx, dz);
    }
};

// Frame time passes when a test steps the engine, directly or through steps and stepUntil, so
// assertions between those calls look at a standing world. The helpers build into whatever scene
// the pointer names at that moment, which is why table tests call freshScene before building a
// case.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() : engine(EngineConfig{}), scene(&engine.emptyScene()) {}

    // Starts over in an empty scene, for tables of cases.
    void freshScene() { scene = &engine.emptyScene(); }

    GameObject& box(const std::string& name, Vec3 centre, Vec3 size, bool walkable, Vec3 euler = {},
                    Vec3 scale = {1, 1, 1}) {
        auto& o = scene->createObject(name);
        o.transform().setPosition(centre);
        o.transform().setEulerAngles(euler);
        o.transform().setLocalScale(scale);
        auto& s = o.addComponent<NavMeshSurface>();
        s.walkable = walkable;
        s.size = size;
        // Activation comes last, so the surface goes live with its position, scale, size and
        // walkable flag already set.
        scene->activate(o);
        return o;
    }
    // A slab whose top is at `top.y`.
    GameObject& floor(Vec3 top, float width, float depth) {
        // The slab is 0.2 thick and its centre sits 0.1 below the wanted top: for top.y = 0 it
        // spans y from -0.2 to 0.
        return box("Floor", top - Vec3{0, 0.1f, 0}, {width, 0.2f, depth}, true);
    }
    GameObject& obstacle(Vec3 centre, Vec3 size, Vec3 euler = {}, Vec3 scale = {1, 1, 1}) {
        return box("Obstacle", centre, size, false, euler, scale);
    }
    NavMeshAgent& agent(Vec3 at, const std::string& name = "Agent") {
        auto& o = scene->createObject(name);
        // Placed before activation, so the agent goes live at the wanted spot.
        o.transform().setPosition(at);
        auto& a = o.addComponent<NavMeshAgent>();
        scene->activate(o);
        return a;
    }
    NavigationWorld& world() { return NavigationWorld::of(*scene); }

    // Steps frames until `done` holds (true) or `seconds` of frame time pass (false); `each` runs
    // after every frame.
    bool stepUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
        // The condition is tested after a step, so one that already holds on entry still costs a
        // frame. `each` runs before `done`, so trackers also see the frame of arrival. The limit
        // counts unscaled frame time: 10 seconds are about 600 frames, whatever the time scale.
        for (double t = 0; t < seconds; t += kFrame) {
            engine.step(kFrame);
            if (each) each();
            if (done()) return true;
        }
        return false;
    }
    void steps(int frames, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames; ++i) {
            engine.step(kFrame);
            if (each) each();
        }
    }

    // Must stay declared before scene: members are built in this order, and the constructor takes
    // the scene pointer from the engine.
    Engine engine;
    Scene* scene;
};

Vec3 position(const NavMeshAgent& a) { return a.transform().position(); }

// One way to arrive at a wall 6 long and 1 thick, by size or by scale, with or without a turn. A
// bake that ignored scale or heading would fail some of the cases and pass others.
struct WallCase {
    const char* name;
    Vec3 size;
    Vec3 euler;
    Vec3 scale;
};

TEST_F(NavigationTest, AgentWalksAroundAnObstacleAndStopsAtItsDestination) {
    const WallCase cases[] = {
        {"plain", {6, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {"turned", {6, 1, 1}, {0, 45, 0}, {1, 1, 1}},
        {"scaled", {1, 1, 1}, {0, 0, 0}, {6, 1, 1}},
        {"scaled and turned", {1, 1, 1}, {0, 120, 0}, {6, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        floor({0, 0, 0}, 20, 20);
        auto& wall = obstacle({0, 0.5f, 0}, c.size, c.euler, c.scale);
        const Footprint foot(wall);
        auto& a = agent({0, 0, -4});
        const Vec3 goal{0, 0, 4};
        ASSERT_TRUE(a.setDestination(goal));

        // Starts at the largest float so that the first frame's clearance replaces it.
        float closest = std::numeric_limits<float>::max();
        bool crossed = false;
        Vec3 last = position(a);
        ASSERT_TRUE(stepUntil([&] { return a.arrived(); }, 10, [&] {
            Vec3 p = position(a);
            closest = std::min(closest, foot.clearance(p));
            // Where the agent passes the wall's line it must be beyond the wall's end.
            Vec3 before = foot.local(last), now = foot.local(p);
            // A change of sign in local z means the agent passed the wall's long axis during this
            // frame. Signs are compared instead of a fixed direction because the turn may swap the
            // sides: at 120 degrees the start has local z = -4 * cos(120) = 2 and the goal -2.
            if ((before.z < 0) != (now.z < 0)) {
                crossed = true;
                EXPECT_GT(std::fabs(now.x), foot.halfX);
            }
            last = p;
        }));
        // Without this the check on the wall's end could pass by never having run.
        EXPECT_TRUE(crossed);
        EXPECT_GT(closest, 0.1f) << "the agent's centre came too close to the obstacle";
        EXPECT_LT(flatDistance(position(a), goal), 0.15f);
        EXPECT_NEAR(position(a).y, 0, 0.1f);

        // It stays there.
        const Vec3 there = position(a);
        // One more second of frames shows that arrival lasts and that the agent neither drifts nor
        // keeps a velocity.
        steps(60);
        EXPECT_LT(flatDistance(position(a), there), 0.01f);
        EXPECT_TRUE(a.arrived());
        EXPECT_LT(a.velocity().length(), 0.01f);
    }
}

TEST_F(NavigationTest, WarpedAgentWalksOnFromItsNewPlace) {
    // Both ways of moving the agent have to give the same result: writing the transform directly
    // must be taken up as a new place, not overwritten by the next update.
    const std::function<void(NavMeshAgent&, Vec3)> warps[] = {
        [](NavMeshAgent& a, Vec3 p) { a.warp(p); },
        [](NavMeshAgent& a, Vec3 p) { a.transform().setPosition(p); }, // moved by hand
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "warp" : "moved by hand");
        freshScene();
        floor({0, 0, 0}, 20, 20);
        auto& a = agent({-6, 0, 0});
        const Vec3 goal{6, 0, 0};
        ASSERT_TRUE(a.setDestination(goal));
        steps(30);
        // Half a metre from the start at x = -6 shows that the agent is walking when it is moved,
        // so the test covers a path in progress.
        ASSERT_GT(position(a).x, -5.5f) << "it should be under way";

        const Vec3 jump{0, 0, 5};
        warps[i](a, jump);
        // Read before any further step, so the new position has to be visible at once.
        EXPECT_LT(flatDistance(position(a), jump), 1e-3f);
        // From here on it never jumps again: every frame moves it at most its speed.
        Vec3 last = position(a);
        float longest = 0;
        ASSERT_TRUE(stepUntil([&] { return a.arrived(); }, 10, [&] {
            longest = std::max(longest, flatDistance(position(a), last));
            last = position(a);
        }));
        // At 3.5 m/s the bound is 0.058 + 0.01 = 0.068 m a frame. Snapping back to the old path
        // would be a jump of metres and show up here. The destination is not set again, so it has
        // to outlive the move.
        EXPECT_LE(longest, a.speed * kFrame + 0.01f);
        EXPECT_LT(flatDistance(position(a), goal), 0.15f);
    }
}

TEST_F(NavigationTest, WarpOffTheMeshLeavesTheAgentStandingUntilWarpedBack) {
    floor({0, 0, 0}, 20, 20);
    auto& a = agent({-6, 0, 0});
    const Vec3 goal{6, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    steps(10);
    // The floor ends at 10 in x and z, so this point is far from anything walkable.
    const Vec3 away{50, 0, 50};
    a.warp(away);
    EXPECT_FALSE(a.onMesh());
    steps(60);
    // Compared exactly: an agent that is off the mesh must not be moved at all, not even toward
    // the nearest floor.
    EXPECT_EQ(position(a), away);
    EXPECT_FALSE(a.arrived());
    // Infinity keeps an agent without a usable way from passing for one that has arrived.
    EXPECT_TRUE(std::isinf(a.remainingDistance()));

    a.warp({0, 0, 0});
    EXPECT_TRUE(a.onMesh());
    // No new setDestination call comes before this, so the walk has to resume toward the goal
    // given before the agent left the mesh.
    EXPECT_TRUE(stepUntil([&] { return a.arrived(); }, 10));
    EXPECT_LT(flatDistance(position(a), goal), 0.15f);
}

TEST_F(NavigationTest, DisabledAgentStandsAndWalksOnWhenEnabledAgain) {
    // Switching off the component and switching off its whole object are separate routes to the
    // same state, so both run through the same checks.
    struct Case {
        const char* name;
        std::function<void(NavMeshAgent&, bool)> enable;
    };
    const Case cases[] = {
        {"component", [](NavMeshAgent& a, bool on) { a.setEnabled(on); }},
        {"object", [](NavMeshAgent& a, bool on) { a.gameObject().setActive(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        floor({0, 0, 0}, 20, 20);
        auto& a = agent({-6, 0, 0});
        const Vec3 goal{6, 0, 0};
        ASSERT_TRUE(a.setDestination(goal));
        steps(20);
        c.enable(a, false);
        // Taken right after disabling and then compared exactly for 90 frames, so there is no
        // allowance for braking: a disabled agent stops where it is.
        const Vec3 held = position(a);
        ASSERT_GT(held.x, -5.8f);
        steps(90, [&] { EXPECT_EQ(position(a), held); });
        // Disabling takes the agent off the mesh and clears its velocity, yet it does not count as
        // arrived, because the destination is still wanted when it is enabled again.
        EXPECT_FALSE(a.onMesh());
        EXPECT_EQ(a.velocity(), Vec3{});
        EXPECT_FALSE(a.arrived());

        c.enable(a, true);
        EXPECT_TRUE(stepUntil([&] { return a.arrived(); }, 10));
        EXPECT_LT(flatDistance(position(a), goal), 0.15f);
    }
}

TEST_F(NavigationTest, SetDestinationFindsTheNearestPointOfTheMeshOrFails) {
    floor({0, 0, 0}, 20, 20);
    auto& block = obstacle({4, 0.5f, 4}, {2, 1, 2});
    // The block covers 3 to 5 in both x and z, so the "inside an obstacle" target at (4, 4) is its
    // very centre.
    const Footprint foot(block);
    auto& a = agent({0, 0, 0});
    struct Case {
        const char* name;
        Vec3 target;
        bool found;
    };
    const Case cases[] = {
        {"far beside the floor", {50, 0, 50}, false},
        {"high above the floor", {0, 12, 0}, false},
        {"just past the floor's edge", {10.5f, 0, 0}, true},
        {"inside an obstacle", {4, 0.5f, 4}, true},
        {"on the floor", {-3, 0, 2}, true},
    };
    // Gives the failing cases, which come first in the table, a known destination that they must
    // leave alone.
    const Vec3 first{-5, 0, -5};
    ASSERT_TRUE(a.setDestination(first));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 before = a.destination();
        EXPECT_EQ(a.setDestination(c.target), c.found);
        if (!c.found) {
            EXPECT_EQ(a.destination(), before) << "a failed call keeps the old destination";
            continue;
        }
        // The destination lies on the floor, inside its edge and outside the obstacle.
        const Vec3 d = a.destination();
        EXPECT_NEAR(d.y, 0, 0.1f);
        // The slab ends at x = 10, but the mesh stops short of the edge by about an agent's
        // radius. A target at 10.5 must therefore be pulled in to 9.8 or less, not just onto the
        // slab.
        EXPECT_LE(std::fabs(d.x), 10 - 0.2f);
        EXPECT_GT(foot.clearance(d), 0.1f);
        // The farthest legitimate shift is out of the block: from its centre, 1 m to the side plus
        // the agent's radius, which stays under 2.
        EXPECT_LT(flatDistance(d, c.target), 2.0f);
    }
}

// The one surface here is not walkable. An obstacle alone yields no mesh, and the queries must
// then report failure or an empty path while the agent stays exactly where it was put.
TEST_F(NavigationTest, WithoutWalkableSurfacesNothingIsFound) {
    obstacle({0, 0.5f, 0}, {2, 1, 2});
    auto& a = agent({0, 0, 0});
    EXPECT_FALSE(a.setDestination({1, 0, 1}));
    EXPECT_FALSE(world().hasMesh());
    Vec3 out;
    EXPECT_FALSE(world().samplePosition({0, 0, 0}, 5, out));
    EXPECT_TRUE(world().findPath({0, 0, 0}, {1, 0, 1}).empty());
    steps(5);
    EXPECT_EQ(position(a), (Vec3{0, 0, 0}));
}

TEST_F(NavigationTest, RemainingDistanceShrinksAlongThePathUntilArrival) {
    floor({0, 0, 0}, 20, 20);
    obstacle({0, 0.5f, 0}, {6, 1, 1});
    auto& a = agent({0, 0, -4});
    const Vec3 goal{0, 0, 4};
    EXPECT_TRUE(a.arrived()) << "nothing to walk yet";
    ASSERT_TRUE(a.setDestination(goal));
    // setDestination accepts the goal but the path is worked out during the next step. Until then
    // the remaining distance is infinite, so that a caller polling arrived() right after the call
    // does not get a false yes.
    EXPECT_TRUE(a.pathPending());
    EXPECT_FALSE(a.hasPath());
    EXPECT_TRUE(std::isinf(a.remainingDistance()));
    EXPECT_FALSE(a.arrived());

    // Asks the world for the same way separately, to have a length to compare the agent's own
    // figure with. A straight way has two points, so three or more mean a bend.
    std::vector<Vec3> way = world().findPath(position(a), goal);
    ASSERT_GE(way.size(), 3u) << "the way bends around the wall";
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += Vec3::distance(way[i - 1], way[i]);

    engine.step(kFrame);
    ASSERT_FALSE(a.pathPending());
    ASSERT_TRUE(a.hasPath());
    EXPECT_NEAR(a.remainingDistance(), length, 0.3f);
    // The straight line is 8 m. Even hugging the bare box through (3, -0.5) and (3, 0.5) takes 4.6
    // + 1 + 4.6 = 10.2 m, so a value near 8 would mean the wall was ignored.
    EXPECT_GT(a.remainingDistance(), 8.5f) << "longer than the straight line";

    float previous = a.remainingDistance();
    int frames = 0;
    ASSERT_TRUE(stepUntil([&] { return a.arrived(); }, 10, [&] {
        ++frames;
        const float now = a.remainingDistance();
        // The 2 cm allow for small sideways corrections while walking; larger growth would mean
        // that the distance is not measured along the path.
        EXPECT_LE(now, previous + 0.02f) << "frame " << frames;
        if (!a.arrived()) {
            // Ties the two calls together: as long as arrived() is false, the distance must lie
            // above the stopping distance plus the slack.
            EXPECT_GT(now, a.stoppingDistance + NavigationWorld::kArrivalSlack);
        }
        previous = now;
    }));
    EXPECT_GT(frames, 60) << "about 10 m at 3.5 m/s";
    EXPECT_LE(a.remainingDistance(), NavigationWorld::kArrivalSlack);
    // Arriving does not drop the path. It takes resetPath to do that, after which the distance is
    // 0 and the agent counts as arrived again.
    EXPECT_TRUE(a.hasPath());

    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0);
    EXPECT_TRUE(a.arrived());
}

TEST_F(NavigationTest, StoppingDistanceStopsTheAgentShortOfItsDestination) {
    floor({0, 0, 0}, 20, 20);
    auto& a = agent({-6, 0, 0});
    a.stoppingDistance = 2;
    const Vec3 goal{6, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    // It brakes on the way in rather than halting from full speed.
    float lastSpeed = 0;
    ASSERT_TRUE(stepUntil([&] { return a.arrived(); }, 10, [&] {
        // Skips the frame of arrival, so the value left at the end is the speed just before it.
        // Under 1.5 m/s, against a full speed of 3.5, shows that braking began earlier.
        if (!a.arrived()) lastSpeed = a.velocity().length();
    }));
    EXPECT_LT(lastSpeed, 1.5f);
    const Vec3 stop = position(a);
    steps(60);
    EXPECT_TRUE(a.arrived());
    EXPECT_LE(a.remainingDistance(), 2 + NavigationWorld::kArrivalSlack);
    // Arrival is reported while the agent may still be rolling, so it gets up to a metre to come
    // to a halt. The stricter 1 cm check below starts from the place where it ended up.
    EXPECT_LT(flatDistance(position(a), stop), 1.0f) << "it brakes, then stands";
    const Vec3 end = position(a);
    steps(30);
    EXPECT_LT(flatDistance(position(a), end), 0.01f);
    // Guards the other side: an agent that ignored stoppingDistance would end at the goal itself.
    EXPECT_GT(flatDistance(end, goal), 0.5f);
}

TEST_F(NavigationTest, IsStoppedHoldsTheAgentAndKeepsItsPath) {
    floor({0, 0, 0}, 20, 20);
    auto& a = agent({-6, 0, 0});
    const Vec3 goal{6, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    steps(30);
    a.isStopped = true;
    // The position to hold is read only after a second of braking, since isStopped lets the agent
    // slow down instead of freezing it as disabling does.
    steps(60); // it brakes
    const Vec3 held = position(a);
    steps(60);
    EXPECT_LT(flatDistance(position(a), held), 0.01f);
    EXPECT_TRUE(a.hasPath());
    // The floor is empty, so the way left is a straight line and the flat distance to the goal is
    // its length.
    EXPECT_NEAR(a.remainingDistance(), flatDistance(held, goal), 0.1f);
    EXPECT_FALSE(a.arrived());

    a.isStopped = false;
    EXPECT_TRUE(stepUntil([&] { return a.arrived(); }, 10));
    EXPECT_LT(flatDistance(position(a), goal), 0.15f);
}

TEST_F(NavigationTest, AgentTurnsTowardItsMotionAtItsAngularSpeed) {
    floor({0, 0, 0}, 20, 20);
    auto& a = agent({-6, 0, 0}); // faces +z
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    steps(12); // 0.2 s: at most 24 degrees of the 90
    // The clamp is needed because rounding can carry the dot product of two unit vectors slightly
    // past 1, where acos returns NaN.
    const float early = std::acos(std::clamp(Vec3::dot(a.transform().forward(), Vec3::forward()), -1.0f, 1.0f));
    // 120 degrees a second for 0.2 s is 24, plus 1 degree of tolerance. The lower bound of 0.05
    // rad, about 3 degrees, shows that turning has begun.
    EXPECT_LE(early * 180 / 3.14159265f, 120 * 0.2f + 1);
    EXPECT_GT(early, 0.05f);
    steps(60);
    // By now 72 frames or 1.2 s have passed, and 90 degrees take 0.75 s at that rate. A dot
    // product above 0.98 means within about 11 degrees of +x.
    EXPECT_GT(Vec3::dot(a.transform().forward(), Vec3::right()), 0.98f);
}

TEST_F(NavigationTest, TimeScaleZeroFreezesEveryAgent) {
    floor({0, 0, 0}, 20, 20);
    auto& walker = agent({-6, 0, 0}, "Walker");
    ASSERT_TRUE(walker.setDestination({6, 0, 0}));
    steps(10);

    // Set before the two close agents are created, so their whole life so far falls into frozen
    // time.
    engine.time().timeScale = 0;
    // Two agents standing too close: the crowd would push them apart on any update.
    auto& left = agent({0, 0, 3}, "Left");
    auto& right = agent({0.1f, 0, 3}, "Right");
    const Vec3 w = position(walker), l = position(left), r = position(right);
    // Exact comparison over 120 frames: a zero time step must leave positions untouched, including
    // the push between agents 0.1 m apart.
    steps(120, [&] {
        EXPECT_EQ(position(walker), w);
        EXPECT_EQ(position(left), l);
        EXPECT_EQ(position(right), r);
    });
    engine.time().timeScale = 1;
    steps(10);
    EXPECT_GT(position(walker).x, w.x + 0.2f);
    // Shows that the pair really was due to be separated, so standing still above was the work of
    // the time scale.
    EXPECT_GT(flatDistance(position(left), position(right)), flatDistance(l, r));
}

TEST_F(NavigationTest, FastForwardedFramesStillKeepClearOfObstacles) {
    floor({0, 0, 0}, 20, 20);
    auto& wall = obstacle({0, 0.5f, 0}, {6, 1, 1});
    const Footprint foot(wall);
    auto& a = agent({0, 0, -4});
    ASSERT_TRUE(a.setDestination({0, 0, 4}));
    // A frame now stands for 8/60 = 0.133 s, in which an agent at 3.5 m/s covers about 0.47 m,
    // nearly the wall's half thickness. The 3 second limit below is frame time and allows 24 s of
    // walking.
    engine.time().timeScale = 8;
    float closest = std::numeric_limits<float>::max();
    EXPECT_TRUE(stepUntil([&] { return a.arrived(); }, 3,
                          [&] { closest = std::min(closest, foot.clearance(position(a))); }));
    EXPECT_GT(closest, 0.1f);
    EXPECT_LT(flatDistance(position(a), {0, 0, 4}), 0.15f);
}

TEST_F(NavigationTest, TwoAgentsSentToOneSpotEndApart) {
    floor({0, 0, 0}, 20, 20);
    auto& a = agent({-3, 0, -3}, "A");
    auto& b = agent({3, 0, -3}, "B");
    const Vec3 goal{0, 0, 3};
    ASSERT_TRUE(a.setDestination(goal));
    ASSERT_TRUE(b.setDestination(goal));
    // Runs a fixed 8 seconds instead of waiting for arrival, because two agents cannot both stand
    // on the goal. For the same reason the distance to it may be up to 1.5 m here.
    steps(8 * 60);
    EXPECT_GT(flatDistance(position(a), position(b)), a.radius + 0.1f);
    EXPECT_LT(flatDistance(position(a), goal), 1.5f);
    EXPECT_LT(flatDistance(position(b), goal), 1.5f);
}

// Standing agents at rest are left out of the crowd's update; they must still act as members of it.
TEST_F(NavigationTest, RestingAgentWalksOnWhenAskedTo) {
    struct Case {
        const char* name;
        std::function<void(NavMeshAgent&)> ask;
        Vec3 goal; // where it should end up
    };
    const Case cases[] = {
        {"new destination", [](NavMeshAgent& a) { ASSERT_TRUE(a.setDestination({5, 0, 4})); }, {5, 0, 4}},
        {"stopped, then let go", [](NavMeshAgent& a) {
             // Stop, new goal and release happen between two frames, so no update ever sees the
             // agent stopped. The new destination alone has to wake it.
             a.isStopped = true;
             ASSERT_TRUE(a.setDestination({-5, 0, 4}));
             a.isStopped = false;
         }, {-5, 0, 4}},
        {"warped", [](NavMeshAgent& a) { a.warp({0, 0, 5}); }, {0, 0, -4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        floor({0, 0, 0}, 20, 20);
        auto& a = agent({0, 0, 4});
        ASSERT_TRUE(a.setDestination({0, 0, -4}));
        ASSERT_TRUE(stepUntil([&] { return a.arrived(); }, 10));
        // Rest sets in shortly after arrival, hence a few extra frames before it is asserted.
        steps(5);
        ASSERT_TRUE(a.resting());
        const Vec3 stood = position(a);
        c.ask(a);
        // The agent has already arrived once, so arrived() alone could hold without a step being
        // taken. The greatest distance from the old spot shows that it left. In the warp case the
        // goal stays (0, 0, -4), the destination from before.
        float away = 0;
        EXPECT_TRUE(stepUntil([&] { return a.arrived(); }, 10, [&] { away = std::max(away, flatDistance(position(a), stood)); }));
        EXPECT_GT(away, 1) << "it should have walked";
        EXPECT_LT(flatDistance(position(a), c.goal), 0.15f);
        EXPECT_TRUE(stepUntil([&] { return a.resting(); }, 1)) << "it rests again where it arrived";
    }
}

TEST_F(NavigationTest, RestingAgentMakesRoomForOneThatComesOntoIt) {
    // Walkers steer round a standing agent; the one that ends up on top of it (put there, or pushed by
    // a crowd) must still push it aside rather than stand inside it.
    struct Case {
        const char* name;
        // The lambdas spell out their reference return type, since a deduced one would be a copy.
        // They use EXPECT and not ASSERT, because a failing ASSERT returns without a value and
        // does not compile in a function that returns one.
        std::function<NavMeshAgent&(Vec3)> bring;
    };
    const Case cases[] = {
        {"joins beside it", [&](Vec3 at) -> NavMeshAgent& { return agent(at, "Newcomer"); }},
        {"warped beside it", [&](Vec3 at) -> NavMeshAgent& {
             // Walks elsewhere for 20 frames first, so it joins the stander as an agent already in
             // motion and not as a new one.
             auto& other = agent({-6, 0, -6}, "Newcomer");
             EXPECT_TRUE(other.setDestination({-6, 0, 6}));
             steps(20);
             other.warp(at);
             return other;
         }},
        {"walked into it", [&](Vec3 at) -> NavMeshAgent& {
             // Starts 0.25 to the side and 0.2 behind, about 0.32 m from the stander, with a goal
             // that leads it past.
             auto& other = agent(at + Vec3{0, 0, -0.2f}, "Newcomer");
             EXPECT_TRUE(other.setDestination(at + Vec3{0, 0, 3}));
             return other;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        floor({0, 0, 0}, 20, 20);
        auto& stander = agent({0, 0, 0}, "Stander");
        // Sent to where it already stands, so it arrives at once and comes to rest without
        // walking.
        ASSERT_TRUE(stander.setDestination({0, 0, 0}));
        ASSERT_TRUE(stepUntil([&] { return stander.resting(); }, 1));
        const Vec3 stood = position(stander);
        NavMeshAgent& other = c.bring(stood + Vec3{0.25f, 0, 0});
        float pushed = 0;
        // Keeps the greatest displacement, because the stander may walk back before the second is
        // over and its final position would hide the push.
        steps(60, [&] { pushed = std::max(pushed, flatDistance(position(stander), stood)); });
        EXPECT_GT(pushed, 0.1f) << "the stander never gave way";
        // The bodies must no longer overlap, apart from a 5 cm allowance.
        EXPECT_GT(flatDistance(position(stander), position(other)), stander.radius + other.radius - 0.05f);
        // Nudged, not sent off: it still counts as arrived, or walks back; either way it ends standing
        // near its spot, at rest again.
        EXPECT_TRUE(stepUntil([&] { return stander.resting() && stander.arrived(); }, 5));
        EXPECT_LT(flatDistance(position(stander), stood), stander.radius + 0.1f);
    }
}

TEST_F(NavigationTest, LeavingRestingAgentsOutChangesNoStep) {
    // Walkers crossing a room of standers, once with the standers left out while at rest and once with
    // every agent updated every frame: every agent must be in the same place every frame.
    auto run = [&](bool rest, int& restingFrames) {
        freshScene();
        NavigationWorld::Settings settings;
        // Set before the scene has a surface or an agent, so the whole run uses one setting.
        settings.restStanding = rest;
        world().setSettings(settings);
        floor({0, 0, 0}, 16, 16);
        obstacle({0, 0.5f, 0}, {4, 1, 1});
        std::vector<NavMeshAgent*> all;
        for (int i = 0; i < 8; ++i) {
            // Eight standers from x = -6 to 5.9, alternating between z = 3 and z = 4, form a
            // staggered row that some walkers have to cross.
            const float x = -6 + static_cast<float>(i) * 1.7f;
            auto& stander = agent({x, 0, 3 + static_cast<float>(i % 2)}, "Stander");
            EXPECT_TRUE(stander.setDestination(position(stander)));
            all.push_back(&stander);
        }
        for (int i = 0; i < 4; ++i) {
            // Walkers start at z = -6, -3, 0 and 3 and head for 6, 3, 0 and -3 on the far side, so
            // their ways cross near the middle, where the obstacle stands.
            auto& walker = agent({-7, 0, -6 + static_cast<float>(i) * 3}, "Walker");
            EXPECT_TRUE(walker.setDestination({7, 0, 6 - static_cast<float>(i) * 3}));
            all.push_back(&walker);
        }
        std::vector<Vec3> track;
        restingFrames = 0;
        int frame = 0;
        steps(8 * 60, [&] {
            // Frame 120 is two seconds in. The newcomer is added before the loop over `all` below,
            // because growing the vector while iterating would invalidate the loop. From then on a
            // frame records 13 positions, not 12, so a run yields 480 * 12 + 361 = 6121 entries.
            if (++frame == 120) {
                // One turns up on top of a stander and walks off through the row.
                auto& late = agent(position(*all[3]) + Vec3{0.25f, 0, 0.1f}, "Late");
                EXPECT_TRUE(late.setDestination({2, 0, 7}));
                all.push_back(&late);
            }
            for (auto* a : all) {
                track.push_back(position(*a));
                // Adds 1 for each agent at rest, so the total counts agent-frames.
                restingFrames += a->resting();
            }
        });
        return track;
    };
    int restedOn = 0, restedOff = 0;
    const auto on = run(true, restedOn);
    const auto off = run(false, restedOff);
    // Proves that the setting took effect; otherwise the comparison would set two equal runs side
    // by side.
    EXPECT_EQ(restedOff, 0);
    // Eight standers over 480 frames make 3840 agent-frames, and 1920, half of them, is the least
    // accepted.
    EXPECT_GT(restedOn, 8 * 60 * 4) << "the standers should rest most of the time";
    ASSERT_EQ(on.size(), off.size());
    float worst = 0;
    // Both runs add agents and record them in the same order, so equal indexes mean the same agent
    // in the same frame.
    for (std::size_t i = 0; i < on.size(); ++i) worst = std::max(worst, Vec3::distance(on[i], off[i]));
    EXPECT_LT(worst, 1e-3f);
}

TEST_F(NavigationTest, FindPathGoesAroundObstaclesAndNotBetweenIslands) {
    floor({0, 0, 0}, 20, 20);
    auto& wall = obstacle({0, 0.5f, 0}, {6, 1, 1}, {0, 30, 0});
    const Footprint foot(wall);
    // Spans z from 18 to 22, while the main floor ends at z = 10.
    box("Island", {0, -0.1f, 20}, {4, 0.2f, 4}, true);

    const Vec3 from{0, 0, -4}, to{0, 0, 4};
    auto way = world().findPath(from, to);
    ASSERT_GE(way.size(), 3u);
    EXPECT_LT(flatDistance(way.front(), from), 0.05f);
    EXPECT_LT(flatDistance(way.back(), to), 0.05f);
    // Checks points along the segments and not just the corners, since a leg between two good
    // corners could still cut through the turned wall.
    for (std::size_t i = 1; i < way.size(); ++i)
        for (float t = 0; t <= 1; t += 0.02f)
            EXPECT_GT(foot.clearance(Vec3::lerp(way[i - 1], way[i], t)), 0.1f) << "segment " << i;

    EXPECT_TRUE(world().findPath(from, {0, 0, 20}).empty()) << "the island is not connected";
    EXPECT_TRUE(world().findPath(from, {0, 0, 40}).empty()) << "nothing there";
    // Both ends lie on the island, so the straight two-point way shows that it does have mesh. The
    // empty result above therefore comes from the gap and not from missing floor.
    EXPECT_EQ(world().findPath({0, 0, 19}, {0, 0, 21}).size(), 2u);
}

TEST_F(NavigationTest, AgentBoundForAnUnreachableSpotWalksAsCloseAsItCan) {
    floor({0, 0, 0}, 10, 10);
    box("Island", {0, -0.1f, 7.5f}, {4, 0.2f, 3}, true); // 1 m of gap beyond the floor's edge at z = 5
    auto& a = agent({0, 0, -3});
    const Vec3 goal{0, 0, 7.5f};
    ASSERT_TRUE(a.setDestination(goal));
    // The destination is kept on the island although no path reaches it. arrived() must therefore
    // go by the end of the partial path, or the wait below would time out.
    EXPECT_LT(flatDistance(a.destination(), goal), 0.01f) << "on the island itself";
    ASSERT_TRUE(stepUntil([&] { return a.arrived(); }, 10));
    // The mesh ends a radius inside the slab, so the closest reachable z is 5 - 0.3 = 4.7.
    EXPECT_NEAR(position(a).z, 5 - 0.3f, 0.2f) << "at the floor's edge nearest the island";
    EXPECT_NEAR(position(a).x, 0, 0.2f);
}

TEST_F(NavigationTest, SamplePositionLooksWithinTheGivenDistance) {
    floor({0, 0, 0}, 10, 10);
    Vec3 out;
    EXPECT_TRUE(world().samplePosition({1, 0.5f, 1}, 1, out));
    EXPECT_NEAR(out.x, 1, 0.01f);
    EXPECT_NEAR(out.y, 0, 0.1f);
    EXPECT_NEAR(out.z, 1, 0.01f);
    // The walkable floor ends an agent radius inside the slab's edge at x = 5.
    EXPECT_FALSE(world().samplePosition({6, 0, 0}, 1, out));
    // The mesh ends near x = 4.7, which is 1.3 m from the point at x = 6: out of reach for 1,
    // within reach for 1.5.
    EXPECT_TRUE(world().samplePosition({6, 0, 0}, 1.5f, out));
    EXPECT_NEAR(out.x, 5 - 0.3f, 0.16f);
    // Height counts toward the distance too: the floor lies 3 m below and the limit is 2.
    EXPECT_FALSE(world().samplePosition({0, 3, 0}, 2, out));
}

TEST_F(NavigationTest, ObstaclesTakeTheFloorBelowThemWithinAnAgentsHeight) {
    floor({0, 0, 0}, 20, 20);
    struct Case {
        const char* name;
        float bottom, top;
        bool blocks;
    };
    const Case cases[] = {
        {"standing on the floor", 0, 1, true},
        {"a low shelf", 1.2f, 1.5f, true},
        {"a shelf above head height", 2.5f, 3, false},
        {"sunk into the floor", -0.5f, 0.05f, true},
    };
    // The boxes stand at x = -6, -2, 2 and 6. They are 2 wide, which leaves 2 m of floor between
    // neighbours.
    float x = -6;
    for (const auto& c : cases) {
        // Centre and height follow from the two levels: 1.2 to 1.5 gives a centre at y = 1.35 and
        // a height of 0.3.
        obstacle({x, (c.bottom + c.top) / 2, 0}, {2, c.top - c.bottom, 2});
        x += 4;
    }
    x = -6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 out;
        // The search radius of 0.5 stays within the box's half width of 1, so floor beside a
        // blocking box cannot be found by mistake. x has to run through the same places in the
        // same order as above.
        EXPECT_EQ(!world().samplePosition({x, 0, 0}, 0.5f, out), c.blocks);
        x += 4;
    }
}

TEST_F(NavigationTest, SurfacesEnabledLaterMarkTheMeshStaleAndRebakeTakesMovedOnes) {
    floor({0, 0, 0}, 20, 20);
    const Vec3 from{-5, 0, 0}, to{5, 0, 0};
    // Two points mean a straight way and three or more a detour, which is how the rest of the test
    // tells whether the wall is in the mesh.
    EXPECT_EQ(world().findPath(from, to).size(), 2u);

    auto& wall = obstacle({0, 0.5f, 0}, {1, 1, 8});
    EXPECT_GE(world().findPath(from, to).size(), 3u) << "a new surface is baked in when next needed";

    // Moving a live surface does not mark the mesh stale, so the old detour remains until rebake()
    // is called.
    wall.transform().setPosition({0, 0.5f, 30});
    EXPECT_GE(world().findPath(from, to).size(), 3u) << "moving a surface takes a rebake";
    world().rebake();
    EXPECT_EQ(world().findPath(from, to).size(), 2u);

    // Moved back while inactive, so the wall has no effect yet. Activating it marks the mesh
    // stale, and the next query bakes it at its new place without an explicit rebake.
    wall.setActive(false);
    wall.transform().setPosition({0, 0.5f, 0});
    EXPECT_EQ(world().findPath(from, to).size(), 2u);
    wall.setActive(true);
    EXPECT_GE(world().findPath(from, to).size(), 3u);
}

TEST_F(NavigationTest, WalkingAgentsAreReplannedWhenAnObstacleAppears) {
    floor({0, 0, 0}, 20, 20);
    auto& a = agent({-6, 0, 0});
    const Vec3 goal{6, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    steps(20);
    // After 20 frames the agent has covered at most about 1.2 m from x = -6, so the wall appears
    // well ahead of it. setDestination is not called again: the path it already has must be
    // replaced.
    auto& wall = obstacle({0, 0.5f, 0}, {1, 1, 8});
    const Footprint foot(wall);
    float closest = std::numeric_limits<float>::max();
    ASSERT_TRUE(stepUntil([&] { return a.arrived(); }, 10,
                          [&] { closest = std::min(closest, foot.clearance(position(a))); }));
    EXPECT_GT(closest, 0.1f);
    EXPECT_LT(flatDistance(position(a), goal), 0.15f);
}

TEST_F(NavigationTest, TheMeshIsBakedAtTheFirstFrameAndAgentsArePlacedOnIt) {
    // The agent goes live before the floor: the bake waits for the first frame.
    auto& a = agent({2, 0.6f, 2});
    floor({0, 0, 0}, 10, 10);
    // Neither activation nor placing the floor may bake by itself; the log line serves as the sign
    // that a bake has run.
    EXPECT_FALSE(engine.log().contains("navigation: baked"));
    EXPECT_FALSE(a.onMesh());
    engine.step(kFrame);
    EXPECT_TRUE(engine.log().contains("navigation: baked"));
    EXPECT_TRUE(a.onMesh());
    // Created 0.6 above the slab, the agent is lowered onto the mesh, while x must stay as given.
    EXPECT_NEAR(position(a).y, 0, 0.1f) << "put down on the floor";
    EXPECT_NEAR(position(a).x, 2, 1e-3f);
}

TEST_F(NavigationTest, DisabledAgentTakesADestinationAndWalksThereWhenEnabled) {
    floor({0, 0, 0}, 20, 20);
    auto& a = agent({-6, 0, 0});
    a.setEnabled(false);
    const Vec3 goal{6, 0, 0};
    // The goal is checked against the mesh even while the agent is disabled, which is why the next
    // call, far off the floor, can fail. That failure must leave the first goal in place for the
    // walk at the end.
    EXPECT_TRUE(a.setDestination(goal));
    EXPECT_FALSE(a.setDestination({60, 0, 0}));
    steps(30);
    EXPECT_EQ(position(a), (Vec3{-6, 0, 0}));
    a.setEnabled(true);
    EXPECT_TRUE(stepUntil([&] { return a.arrived(); }, 10));
    EXPECT_LT(flatDistance(position(a), goal), 0.15f);
}

TEST_F(NavigationTest, CrowdGrowsForManyAgents) {
    floor({0, 0, 0}, 40, 30);
    std::vector<NavMeshAgent*> all;
    for (int i = 0; i < 90; ++i) {
        // Thirty columns 1.2 m apart, from x = -18 to 16.8, in three rows from z = -12 to -9.6,
        // fit on a floor reaching 20 and 15 from its centre.
        const float x = -18 + static_cast<float>(i % 30) * 1.2f;
        const float z = -12 + static_cast<float>(i / 30) * 1.2f;
        all.push_back(&agent({x, 0, z}));
        // Everyone walks 12 m straight ahead, so the rows keep their spacing and nobody has to
        // cross another's way. At 3.5 m/s that takes about 3.4 s of the 5 allowed.
        ASSERT_TRUE(all.back()->setDestination({x, 0, z + 12}));
    }
    steps(5 * 60);
    for (auto* a : all) {
        EXPECT_TRUE(a->onMesh());
        EXPECT_TRUE(a->arrived()) << "bound for " << a->destination().x << "," << a->destination().z;
    }
}

TEST_F(NavigationTest, AgentsMayBeDestroyedWhileWalking) {
    floor({0, 0, 0}, 20, 20);
    auto& gone = agent({-6, 0, 1}, "Gone");
    auto& stays = agent({-6, 0, -1}, "Stays");
    ASSERT_TRUE(gone.setDestination({6, 0, 1}));
    ASSERT_TRUE(stays.setDestination({6, 0, -1}));
    steps(20);
    // Removed in the middle of its walk, so `gone` must not be used from here on. The other agent
    // still has to reach its goal with a neighbour taken out of the crowd.
    scene->destroy(gone.gameObject());
    EXPECT_TRUE(stepUntil([&] { return stays.arrived(); }, 10));
    // The scene is torn down with a live agent at the end of the test.
}

TEST_F(NavigationTest, FieldsAndOperationsAreReachableByName) {
    ComponentRegistry registry;
    registerNavigationComponents(registry);
    // Compares addresses: the registry has to hand out the class's own static type object, not a
    // copy.
    ASSERT_EQ(registry.find("NavMeshSurface"), &NavMeshSurface::staticType());
    const TypeInfo* type = registry.find("NavMeshAgent");
    ASSERT_EQ(type, &NavMeshAgent::staticType());

    floor({0, 0, 0}, 20, 20);
    auto& a = agent({0, 0, 0});
    ASSERT_NE(type->field("speed"), nullptr);
    // set returns an error text, and an empty one means success. The double 1.5 has to be accepted
    // for a float field.
    EXPECT_EQ(type->field("speed")->set(a, Value(1.5)), "");
    EXPECT_FLOAT_EQ(a.speed, 1.5f);
    const OperationInfo* go = type->operation("setDestination");
    ASSERT_NE(go, nullptr);
    const Value far[] = {Value(Vec3{80, 0, 0})};
    Value result;
    // Two results are kept apart: the returned text says whether the call itself worked, while
    // `result` holds what setDestination answered. An unreachable goal is therefore a successful
    // call with the value false.
    EXPECT_EQ(go->call(a, far, result), "");
    EXPECT_EQ(result, Value(false));
    const Value near[] = {Value(Vec3{3, 0, 0})};
    EXPECT_EQ(go->call(a, near, result), "");
    EXPECT_EQ(result, Value(true));
    // The speed set by name above also applies here: 3 m at 1.5 m/s takes a little over 2 s,
    // within the 5 allowed.
    EXPECT_TRUE(stepUntil([&] { return a.arrived(); }, 5));
    EXPECT_LT(flatDistance(position(a), {3, 0, 0}), 0.15f);
}

} // namespace
} // namespace bl
