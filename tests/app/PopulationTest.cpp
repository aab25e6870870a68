// The customer population on the game scene: varied figures at the street's wander points, each a
// jointed body whose animator poses it for walking, sitting, playing and standing at a machine, and
// which falls as a ragdoll when its bodies are let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "customers/Civil.h"
#include "customers/CivilEyeRay.h"
#include "customers/CustomerEmoji.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/app/ScenarioFixture.h"

namespace bl::test {
namespace {

struct Population {
    std::unique_ptr<Engine> engine = gameEngine();
    Scene* scene = nullptr;
    std::vector<GameObject*> people;

    Population() {
        auto r = runScenario(*engine, "newgame startup\nframes 1\n");
        EXPECT_EQ(r.exitCode, 0) << r.output;
        scene = engine->scene();
        for (Transform* t : scene->roots())
            if (t->gameObject().name() == "Customers")
                for (Transform* c : t->children()) people.push_back(&c->gameObject());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0 / 60);
    }
    static GameObject& part(GameObject& figure, const std::string& path) {
        GameObject* o = figure.findChild(path);
        if (!o) ADD_FAILURE() << figure.name() << " has no " << path;
        return o ? *o : figure;
    }
};

// Every body part below the hips, with its path from the figure.
void bodyParts(GameObject& o, const std::string& path, std::vector<std::pair<std::string, GameObject*>>& out) {
    if (o.getComponent<Rigidbody>()) out.emplace_back(path, &o);
    for (Transform* c : o.transform().children()) bodyParts(c->gameObject(), path + "/" + c->gameObject().name(), out);
}

TEST(Population, FortyFourDifferentPeopleStartAtTheStreetsWanderPoints) {
    Population p;
    ASSERT_EQ(p.people.size(), 44u);
    std::set<std::tuple<float, float, float, float, std::string>> looks;
    int women = 0;
    float shortest = 10, tallest = 0;
    for (std::size_t i = 0; i < p.people.size(); ++i) {
        GameObject& f = *p.people[i];
        SCOPED_TRACE(f.name());
        EXPECT_EQ(f.name(), "Civil" + std::to_string(i + 1));
        EXPECT_EQ(f.tag(), "civil");
        auto* civil = f.getComponent<Civil>();
        ASSERT_NE(civil, nullptr);
        ASSERT_NE(f.getComponent<NavMeshAgent>(), nullptr);
        EXPECT_EQ(civil->myAgent.get(), f.getComponent<NavMeshAgent>());
        EXPECT_EQ(civil->anim.get(), f.getComponent<Animator>());
        EXPECT_EQ(civil->myHips.get(), &Population::part(f, "Hips"));
        EXPECT_EQ(civil->customerEmoji.get(), Population::part(f, "Emoji").getComponent<CustomerEmoji>());
        EXPECT_NE(Population::part(f, "Eye").getComponent<CivilEyeRay>(), nullptr);
        for (const char* pad : {"JoystickBlack", "JoystickWhite"}) EXPECT_FALSE(Population::part(f, pad).activeSelf());
        EXPECT_EQ(civil->joystickBlack.get(), &Population::part(f, "JoystickBlack"));
        EXPECT_FALSE(civil->civilName.empty());
        EXPECT_EQ(civil->civilPos.size(), 8u);
        EXPECT_EQ(civil->earlySpawnPos.size(), 3u);
        EXPECT_EQ(civil->cafeDoorPos, (Vec3{0, 0, 5}));
        EXPECT_GT(civil->walkSpeed, 1.0f);
        EXPECT_NEAR(civil->hipsVector.y, Population::part(f, "Hips").transform().localPosition().y, 0.05f);
        women += civil->isFemale;

        // A customer starts at one of its wander points (several may share one; the crowd parts them).
        const Vec3 at = f.transform().position();
        float nearest = 1e9f;
        for (Vec3 w : civil->civilPos) nearest = std::min(nearest, std::hypot(at.x - w.x, at.z - w.z));
        EXPECT_LT(nearest, 2.5f);

        const float height = Population::part(f, "Emoji").transform().localPosition().y;
        shortest = std::min(shortest, height);
        tallest = std::max(tallest, height);
        auto colour = [&](const char* path) { return Population::part(f, path).getComponent<MeshRenderer>()->material.color; };
        const auto* hair = Population::part(f, "Hips/Spine/Chest/Head/Hair").getComponent<MeshRenderer>();
        looks.insert({height, colour("Hips/Spine/Chest").r + 2 * colour("Hips/Spine/Chest").g,
                      colour("Hips/UpperLegL").r + 2 * colour("Hips/UpperLegL").b, hair->material.color.g,
                      hair->mesh + std::to_string(hair->size.y)});
    }
    EXPECT_EQ(women, 22);
    EXPECT_EQ(looks.size(), 44u) << "no two people look alike";
    EXPECT_GT(tallest - shortest, 0.15f) << "heights vary";
}

TEST(Population, EveryPartIsARagdollBoneHeldStillUntilLetGo) {
    Population p;
    ASSERT_FALSE(p.people.empty());
    for (GameObject* f : {p.people.front(), p.people.back()}) {
        std::vector<std::pair<std::string, GameObject*>> parts;
        bodyParts(Population::part(*f, "Hips"), "Hips", parts);
        EXPECT_EQ(parts.size(), 12u) << f->name();
        for (auto& [path, o] : parts) {
            SCOPED_TRACE(f->name() + "/" + path);
            auto* rb = o->getComponent<Rigidbody>();
            EXPECT_TRUE(rb->isKinematic());
            auto* collider = o->getComponent<Collider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_FALSE(collider->enabled());
            EXPECT_NE(o->getComponent<MeshRenderer>(), nullptr);
            auto* joint = o->getComponent<Joint>();
            if (path == "Hips") {
                EXPECT_EQ(joint, nullptr);
                continue;
            }
            ASSERT_NE(joint, nullptr);
            EXPECT_EQ(joint->connectedBody.get(), o->transform().parent()->gameObject().getComponent<Rigidbody>());
        }
    }
}

// The pose each of the Civil's parameters brings, read off the limbs once the blend is over.
TEST(Population, TheCivilsParametersPoseTheFigure) {
    Population p;
    GameObject& f = *p.people[2];
    auto& anim = *f.getComponent<Animator>();
    auto euler = [&](const char* path) { return Population::part(f, path).transform().localRotation(); };
    auto angleTo = [&](const char* path, Vec3 e) { return Quat::angle(euler(path), Quat::euler(e)); };
    // The figure alone: its customer's own steps would set "walk" every frame.
    f.getComponent<Civil>()->setEnabled(false);
    f.getComponent<NavMeshAgent>()->setEnabled(false);
    anim.setBool("walk", false);
    p.frames(30);
    const float standingHips = Population::part(f, "Hips").transform().localPosition().y;
    EXPECT_EQ(anim.currentState(), "idle");

    // Walking: the legs swing opposite ways, and through more than 40 degrees.
    anim.setBool("walk", true);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        p.frames(1);
        const float l = angleTo("Hips/UpperLegL", {0, 0, 0}), r = angleTo("Hips/UpperLegR", {0, 0, 0});
        widest = std::max(widest, Quat::angle(euler("Hips/UpperLegL"), euler("Hips/UpperLegR")));
        EXPECT_LT(std::fabs(l - r), 6.0f) << "both legs swing as far, opposite ways";
    }
    EXPECT_EQ(anim.currentState(), "walk");
    EXPECT_GT(widest, 40.0f);
    anim.setBool("walk", false);

    struct Case {
        const char* trigger;
        const char* state;
        const char* limb;
        Vec3 pose;
        bool seated;
    };
    const Case cases[] = {
        {"sit", "sit", "Hips/Spine/Chest/UpperArmL/LowerArmL", {-48, 0, 0}, true},
        {"console", "console", "Hips/Spine/Chest/UpperArmR/LowerArmR", {-70, 0, -20}, true},
        {"arcademachine", "arcademachine", "Hips/Spine/Chest/UpperArmL", {-42, 0, -4}, false},
        {"reset", "idle", "Hips/UpperLegL", {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        anim.setTrigger(c.trigger);
        p.frames(45);
        EXPECT_EQ(anim.currentState(), c.state);
        EXPECT_LT(angleTo(c.limb, c.pose), 1.0f);
        const float hips = Population::part(f, "Hips").transform().localPosition().y;
        if (c.seated) {
            EXPECT_NEAR(hips, 0.5f, 0.01f) << "on the seat";
            EXPECT_LT(angleTo("Hips/UpperLegL", {-88, 0, -3}), 1.0f) << "thighs forward";
        } else {
            EXPECT_NEAR(hips, standingHips, 0.01f) << "standing";
        }
    }
}

TEST(Population, LetGoTheFigureFallsAsOneBodyAndItsJointsHold) {
    Population p;
    GameObject& f = *p.people[5];
    std::vector<std::pair<std::string, GameObject*>> parts;
    bodyParts(Population::part(f, "Hips"), "Hips", parts);
    // Where each part sits on its parent at rest: its joint's anchor as the parent carries it.
    std::vector<Vec3> rest;
    for (auto& [path, o] : parts) rest.push_back(o->transform().localPosition());
    const float headStanding = Population::part(f, "Hips/Spine/Chest/Head").transform().position().y;

    // What a knock-down does: the walking and posing stop, the body's own volume goes, the parts
    // become solid and fall.
    f.getComponent<Animator>()->setEnabled(false);
    f.getComponent<NavMeshAgent>()->setEnabled(false);
    ASSERT_NE(f.getComponent<BoxCollider>(), nullptr);
    f.getComponent<BoxCollider>()->setEnabled(false);
    for (auto& [path, o] : parts) {
        o->getComponent<Collider>()->setEnabled(true);
        o->getComponent<Rigidbody>()->setKinematic(false);
    }
    Population::part(f, "Hips/Spine/Chest").getComponent<Rigidbody>()->setVelocity({0, 0, -2});
    for (int i = 0; i < 240; ++i) {
        p.frames(1);
        for (std::size_t k = 1; k < parts.size(); ++k) {
            const Transform& t = parts[k].second->transform();
            const Vec3 anchor = t.parent()->transformPoint(rest[k]);
            ASSERT_LT((t.position() - anchor).length(), 0.06f) << parts[k].first << " came off at frame " << i;
        }
    }
    EXPECT_LT(Population::part(f, "Hips/Spine/Chest/Head").transform().position().y, headStanding - 0.8f)
        << "fell down";

    // Getting up: the bodies are held again and the animator, back on, blends the limbs from where
    // they lie to the standing pose.
    for (auto& [path, o] : parts) {
        o->getComponent<Rigidbody>()->setKinematic(true);
        o->getComponent<Collider>()->setEnabled(false);
    }
    auto& anim = *f.getComponent<Animator>();
    anim.setEnabled(true);
    anim.setTrigger("reset");
    p.frames(3);
    const float rising = Population::part(f, "Hips/Spine/Chest/Head").transform().position().y;
    EXPECT_LT(rising, headStanding - 0.1f) << "on the way up, not snapped up";
    p.frames(30);
    EXPECT_NEAR(Population::part(f, "Hips/Spine/Chest/Head").transform().position().y, headStanding, 0.05f) << "stood up";
}

// A customer walking up to the front door from the street opens it with its eye ray, and the door
// swings as it does for the player.
TEST(Population, ACustomerAtTheFrontDoorOpensItOnce) {
    Population p;
    GameObject& f = *p.people[0];
    f.getComponent<NavMeshAgent>()->setEnabled(false);
    GameObject* door = nullptr;
    for (Transform* t : p.scene->roots())
        if (t->gameObject().name() == "Cafe") door = t->gameObject().findChild("Door");
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->tag(), "door");
    auto& anim = *door->getComponent<Animator>();
    ASSERT_FALSE(anim.getBool("open"));

    // Far off, facing the door: nothing happens.
    f.transform().setPosition({0, 0, 7});
    f.transform().setEulerAngles({0, 180, 0});
    p.frames(5);
    EXPECT_FALSE(anim.getBool("open"));
    // A step in front of it, on the street side.
    p.engine->audio().recorder()->clear();
    f.transform().setPosition({0, 0, 5.7f});
    p.frames(1);
    EXPECT_TRUE(anim.getBool("open"));
    int opened = 0;
    for (const auto& e : p.engine->audio().recorder()->events()) opened += e.clip == "doorOpen";
    EXPECT_EQ(opened, 1);
    p.frames(60);
    EXPECT_GT(door->transform().eulerAngles().y, 45.0f) << "the leaf swung";
}

} // namespace
} // namespace bl::test
