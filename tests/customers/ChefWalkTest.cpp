// The chef walks between his waypoints, never choosing the same one twice in a row, and waits at
// each one 3 or 6 seconds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "customers/Chef.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/support/TestAssets.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Kitchen {
    // Must stay declared above `scene`, which is initialised from it: members are set up in
    // declaration order.
    Engine engine{test::withAssets()};
    Scene& scene = engine.emptyScene();
    Chef* chef = nullptr;
    NavMeshAgent* agent = nullptr;
    Animator* anim = nullptr;
    std::vector<GameObject*> points;

    explicit Kitchen(std::vector<std::string> names) {
        auto& holder = scene.createObject("ChefWaypoints");
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto& p = scene.createObject(names[i], &holder);
            p.transform().setPosition({static_cast<float>(i) * 2, 0, 0});
            // Each waypoint is turned differently (30, 60, 90 degrees and so on), so a facing
            // check can tell them apart.
            p.transform().setRotation(Quat::euler(0, 30.0f * static_cast<float>(i + 1), 0));
            points.push_back(&p);
        }
        auto& o = scene.createObject("Chef");
        o.transform().setPosition({0, 0, 5});
        anim = &o.addComponent<Animator>();
        agent = &o.addComponent<NavMeshAgent>();
        chef = &o.addComponent<Chef>();
        chef->anim = anim;
        chef->myAgent = agent;
        // Same order as `points`, so randCount is a valid index into both.
        for (GameObject* p : points) chef->walkPos.push_back(p);
        scene.activate(holder);
        scene.activate(o);
        engine.step(kFrame);
    }
    // The walk itself is the navigation's: here he is put at his waypoint.
    void arrive() { chef->transform().setPosition(points[chef->randCount]->transform().position()); }
    // Seconds until he takes another waypoint, at most `limit`.
    double waitForNext(double limit) {
        // A new index is the only sign of a new choice. That is enough because he does not choose
        // the same one twice running; if he stays put, the result is about `limit`.
        const int from = chef->randCount;
        double t = 0;
        while (chef->randCount == from && t < limit) {
            engine.step(kFrame);
            t += kFrame;
        }
        return t;
    }
};

TEST(ChefWalk, HeNeverTakesTheSameWaypointTwiceInARow) {
    // Two waypoints leave a single choice each time. The repeated "2" shows that waypoints are
    // told apart by index, not by name.
    for (const auto& names : {std::vector<std::string>{"1", "2", "3"}, std::vector<std::string>{"1", "3"},
                              std::vector<std::string>{"2", "2", "1", "3"}}) {
        Kitchen k(names);
        std::set<int> seen{k.chef->randCount};
        for (int round = 0; round < 40; ++round) {
            k.engine.step(kFrame); // he sets off
            const int from = k.chef->randCount;
            k.arrive();
            // The limit lies beyond the longest wait of 6, so a chef who never moves on fails the
            // checks below.
            const double waited = k.waitForNext(7);
            ASSERT_NE(k.chef->randCount, from) << "round " << round;
            ASSERT_GE(k.chef->randCount, 0);
            ASSERT_LT(k.chef->randCount, static_cast<int>(names.size()));
            // The tolerance of 0.05 s is three frames.
            EXPECT_TRUE(std::abs(waited - 3) < 0.05 || std::abs(waited - 6) < 0.05) << waited;
            seen.insert(k.chef->randCount);
        }
        // Forty rounds are meant to be enough for every waypoint to turn up, so none is left out
        // of the choice.
        EXPECT_EQ(seen.size(), names.size());
    }
}

TEST(ChefWalk, AtTheStandingPlaceHeFacesItsWayForSixSeconds) {
    Kitchen k({"3", "1"});
    // Forces the waypoint named "3", whatever he chose at the start; it is the one whose direction
    // he takes on.
    k.chef->randCount = 0;
    k.engine.step(kFrame);
    EXPECT_EQ(k.agent->speed, 1);
    EXPECT_TRUE(k.anim->getBool("walk"));
    k.arrive();
    // Arrival is noticed in the next step, which stops the agent, ends the walk animation and
    // turns him.
    k.engine.step(kFrame);
    EXPECT_EQ(k.agent->speed, 0);
    EXPECT_FALSE(k.anim->getBool("walk"));
    const Vec3 facing = k.chef->transform().forward();
    const Vec3 want = k.points[0]->transform().forward();
    EXPECT_NEAR(facing.x, want.x, 1e-4);
    EXPECT_NEAR(facing.z, want.z, 1e-4);
    EXPECT_NEAR(k.waitForNext(7), 6, 0.05);
    // Off to the other waypoint, walking again.
    k.engine.step(kFrame);
    EXPECT_EQ(k.agent->speed, 1);
    EXPECT_TRUE(k.anim->getBool("walk"));
}

} // namespace
} // namespace bl
