// The customers' small presentation pieces: voices, footsteps, the eye ray that opens doors, the
// turning figure and the mood icon, on small scenes built in code.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "customers/Civil.h"
#include "customers/CivilEyeRay.h"
#include "customers/CivilFootsteps.h"
#include "customers/CustomerEmoji.h"
#include "customers/ManWomanSFX.h"
#include "customers/MenAndWomenAutoRotate.h"
#include "customers/PeopleFootsteps.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/time/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"

namespace bl::test {
namespace {

// Runs each customer piece in a fresh engine with an empty scene, so no sound, object or random
// state carries over between tests. A test wires the component's fields, activates its object,
// advances time through the engine and then reads the result: recorded play events, animator
// flags, rotations or panel anchors. The door tests extend the fixture with an eye and a door leaf
// placed ahead of it.
struct PresentationTest : ::testing::Test {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();

    // Simulated time is n times dt: 60 calls at the default make one second, however long the test
    // really takes.
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
    // Returns a copy, so a list kept by a test does not grow while later frames add events to the
    // recorder.
    std::vector<PlayEvent> heard() { return engine.audio().recorder()->events(); }
    std::vector<std::string> clips() {
        std::vector<std::string> out;
        for (const auto& e : heard()) out.push_back(e.clip);
        return out;
    }
};

// Voices are requested directly, with no frames run, so what is recorded comes from these calls
// alone. The text must match exactly: "Man" with a capital is as silent as "child".
TEST_F(PresentationTest, VoicesAreAMansOrAWomansAtTheirVolumeAndOtherTextsAreSilent) {
    auto& o = scene.createObject("Voices");
    auto& sfx = o.addComponent<ManWomanSFX>();
    sfx.maleSfx = {AudioClip{"m1", 0}, AudioClip{"m2", 0}};
    sfx.femaleSfx = {AudioClip{"w1", 0}, AudioClip{"w2", 0}, AudioClip{"w3", 0}};
    auto& source = o.addComponent<AudioSource>();
    scene.activate(o);
    ASSERT_EQ(ManWomanSFX::Instance, &sfx);

    struct Case {
        const char* gender;
        std::set<std::string> from;
    };
    const Case cases[] = {{"man", {"m1", "m2"}}, {"woman", {"w1", "w2", "w3"}}, {"Man", {}}, {"", {}}, {"child", {}}};
    for (const auto& c : cases) {
        engine.audio().recorder()->clear();
        std::set<std::string> got;
        // Forty draws make it very unlikely that an even pick misses a clip: for the three women's
        // clips the chance is about 3 x (2/3)^40, below one in a million.
        for (int i = 0; i < 40; ++i) sfx.CivilSfxTime(source, c.gender);
        for (const auto& e : heard()) {
            got.insert(e.clip);
            EXPECT_FLOAT_EQ(e.volume, 0.61f) << c.gender;
        }
        EXPECT_EQ(got, c.from) << "every clip of the list, and only those, for \"" << c.gender << "\"";
    }
}

TEST_F(PresentationTest, VoicesDrawFromTheCosmeticStreamAndLeaveTheGamesAlone) {
    auto& o = scene.createObject("Voices");
    auto& sfx = o.addComponent<ManWomanSFX>();
    sfx.maleSfx = {AudioClip{"m1", 0}, AudioClip{"m2", 0}};
    auto& source = o.addComponent<AudioSource>();
    scene.activate(o);
    // A copy taken before the voices play. If any of the ten calls drew from the engine's own
    // stream, its next number would no longer match the copy's.
    Random reference = engine.random();
    for (int i = 0; i < 10; ++i) sfx.CivilSfxTime(source, "man");
    EXPECT_EQ(engine.random().next(), reference.next());
}

// Moves nothing: the test only changes the customer's speed field and listens for steps while it
// is zero, at walking speed, and zero again.
TEST_F(PresentationTest, CivilStepsOnlyAtWalkingSpeedEveryDelay) {
    auto& o = scene.createObject("Walker");
    auto& civil = o.addComponent<Civil>();
    auto& source = o.addComponent<AudioSource>();
    auto& steps = o.addComponent<CivilFootsteps>();
    steps.civil = &civil;
    steps.mySource = &source;
    steps.footstepsClips = {AudioClip{"s1", 0}, AudioClip{"s2", 0}};
    steps.delay = 0.5f;
    civil.walkSpeed = 1.6f;
    civil.speed = 0;
    scene.activate(o);
    // One second is twice the delay, so a step that ignored the speed would be heard.
    frames(60);
    EXPECT_TRUE(heard().empty()) << "standing still";

    civil.speed = civil.walkSpeed;
    frames(120); // two seconds at 0.5 s a step
    const auto walking = heard();
    // Two seconds hold four delays; a fifth step fits if the first one sounds at the start rather
    // than after a full delay.
    EXPECT_GE(walking.size(), 4u);
    EXPECT_LE(walking.size(), 5u);
    // The tolerance is slightly more than one 1/60 s frame, since a step can only sound on a
    // frame.
    for (std::size_t i = 1; i < walking.size(); ++i) EXPECT_NEAR(walking[i].time - walking[i - 1].time, 0.5, 0.02);

    civil.speed = 0;
    const std::size_t before = heard().size();
    frames(120);
    EXPECT_EQ(heard().size(), before) << "stopped again";
}

TEST_F(PresentationTest, PeopleStepWhileTheirAgentRunsAtEitherWalkingSpeed) {
    auto& o = scene.createObject("Person");
    auto& agent = o.addComponent<NavMeshAgent>();
    auto& source = o.addComponent<AudioSource>();
    auto& steps = o.addComponent<PeopleFootsteps>();
    steps.personAgent = &agent;
    steps.mySource = &source;
    steps.footstepsClips = {AudioClip{"s1", 0}};
    steps.walkSpeed = 2;
    steps.walkSpeed2 = 3.5f;
    steps.delay = 0.25f;
    scene.activate(o);
    struct Case {
        float speed;
        bool enabled;
        bool steps;
    };
    // The third row is an enabled agent at a speed matching neither walking speed; the last has a
    // matching speed but a disabled agent. Either one alone must silence the steps.
    const Case cases[] = {{2, true, true}, {3.5f, true, true}, {1, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        agent.speed = c.speed;
        agent.setEnabled(c.enabled);
        // Clearing here keeps the steps of the previous row from counting for this one.
        engine.audio().recorder()->clear();
        frames(60);
        EXPECT_EQ(!heard().empty(), c.steps) << "speed " << c.speed << (c.enabled ? "" : ", agent off");
    }
}

// A door leaf ahead of a walker's eye.
struct EyeRayTest : PresentationTest {
    // All three stay null until build() runs, so a test calls it before using them.
    GameObject* door = nullptr;
    Animator* anim = nullptr;
    CivilEyeRay* ray = nullptr;

    // The leaf is 0.08 deep, so its near face is 0.04 closer than doorZ: at 0.6 the face is 0.56
    // ahead. It spans heights -0.1 to 2.1, which puts the eye at 1.6 level with it.
    void build(const char* tag, float doorZ) {
        door = &scene.createObject("Door");
        door->setTag(tag);
        door->transform().setPosition({0, 1, doorZ});
        door->addComponent<BoxCollider>().setSize({1.2f, 2.2f, 0.08f});
        anim = &door->addComponent<Animator>();
        anim->states = {{"Closed", 0, false, {}}, {"Open", 0.4, false, {}}};
        scene.activate(*door);
        auto& eye = scene.createObject("Eye");
        eye.transform().setPosition({0, 1.6f, 0});
        ray = &eye.addComponent<CivilEyeRay>();
        eye.addComponent<AudioSource>();
        scene.activate(eye);
    }
};

TEST_F(EyeRayTest, ADoorWithinReachIsOpenedOnceWithItsSound) {
    build("door", 0.6f);
    frames(1);
    EXPECT_TRUE(anim->getBool("open"));
    EXPECT_EQ(clips(), (std::vector<std::string>{"doorOpen"}));
    EXPECT_FLOAT_EQ(heard()[0].volume, 1.0f);
    frames(10);
    EXPECT_EQ(heard().size(), 1u) << "an open door is left alone";
    // Closed again by someone else, it is opened again; never closed by the ray.
    anim->setBool("open", false);
    frames(1);
    EXPECT_TRUE(anim->getBool("open"));
    EXPECT_EQ(heard().size(), 2u);
}

TEST_F(EyeRayTest, DoorsOutOfReachOtherTagsAndMaskedLayersStayShut) {
    struct Case {
        const char* tag;
        float z;
        std::uint32_t mask;
    };
    // Each row breaks one condition: distance, tag, layer mask, direction. The last three stand
    // only 0.5 away, nearer than the door at 0.6 that does open, so reach cannot be what keeps
    // them shut. With the first row at 0.8, the reach must end between the two.
    const Case cases[] = {{"door", 0.8f, LayerMask::all}, {"wall", 0.5f, LayerMask::all},
                          {"door", 0.5f, ~LayerMask::bit(0)}, {"door", -0.5f, LayerMask::all}};
    for (const auto& c : cases) {
        // A separate engine per row, so a door or sound from one row cannot affect the next.
        Engine e{EngineConfig{}};
        Scene& s = e.emptyScene();
        auto& d = s.createObject("Door");
        d.setTag(c.tag);
        d.transform().setPosition({0, 1, c.z});
        d.addComponent<BoxCollider>().setSize({1.2f, 2.2f, 0.08f});
        auto& a = d.addComponent<Animator>();
        s.activate(d);
        auto& eye = s.createObject("Eye");
        eye.transform().setPosition({0, 1.6f, 0});
        eye.addComponent<CivilEyeRay>()._myLayer = c.mask;
        eye.addComponent<AudioSource>();
        s.activate(eye);
        for (int i = 0; i < 5; ++i) e.step(1.0 / 60);
        EXPECT_FALSE(a.getBool("open")) << c.tag << " at " << c.z;
        EXPECT_TRUE(e.audio().recorder()->events().empty());
    }
}

TEST_F(PresentationTest, TurningFigureTurnsAtItsRatePerSecondWhateverTheFrameRate) {
    // At 45 degrees a second, a 0.02 s physics step turns the figure 0.9 degrees, just inside the
    // 0.95 allowed below. Neither frame length is a multiple of that step, so the turn may lag by
    // part of one.
    engine.time().fixedDeltaTime = 0.02;
    for (double frame : {1.0 / 30, 1.0 / 144}) {
        auto& o = scene.createObject("Figure");
        o.addComponent<MenAndWomenAutoRotate>().rotation = {0, 45, 0};
        scene.activate(o);
        // Two seconds of frames: 90 degrees, to within a physics step's turn.
        for (double t = 0; t < 2 - 1e-9; t += frame) engine.step(frame);
        EXPECT_NEAR(Quat::angle(o.transform().rotation(), Quat::euler({0, 90, 0})), 0, 0.95f) << "frames of " << frame;
        scene.destroy(o);
        engine.step(frame);
    }
}

// Moves the head around a fixed camera and reads where the icon's panel is anchored. The limit of
// reach lies between 2 and 5 units, and a head behind the camera is hidden although it is only 2
// away.
TEST_F(PresentationTest, MoodIconFloatsOverTheHeadInReachAndHidesBeyondIt) {
    auto& cam = scene.createObject("Camera");
    cam.addComponent<Camera>();
    scene.activate(cam);
    auto& head = scene.createObject("Emoji");
    head.addComponent<Canvas>();
    auto& emoji = head.addComponent<CustomerEmoji>();
    auto& icon = scene.createObject("Icon", &head);
    auto& panel = icon.addComponent<Panel>();
    auto& picture = scene.createObject("Picture", &icon).addComponent<Image>();
    emoji.icon = &panel;
    emoji.emojiImg = &picture;
    emoji.happy1 = "moodHappy1";
    scene.activate(head);

    emoji.SetEmojies(emoji.happy1);
    EXPECT_EQ(picture.sprite, "moodHappy1");

    struct Case {
        Vec3 at;
        bool shown;
        // Because y counts down from the top, a head above the camera's axis gives a value below
        // 0.5.
        float x, y; // anchor, 0..1 from the top left
    };
    // The camera looks along +z from the origin.
    const Case cases[] = {{{0, 0, 2}, true, 0.5f, 0.5f}, {{0.5f, 0.5f, 2}, true, 0.6f, 0.3f},
                          {{0, 0, 5}, false, 0, 0},      {{0, 0, -2}, false, 0, 0}};
    for (const auto& c : cases) {
        head.transform().setPosition(c.at);
        // The panel is read only after a frame has run, so that the icon can follow the head's new
        // position.
        frames(1);
        EXPECT_EQ(icon.activeSelf(), c.shown) << c.at.x << "," << c.at.y << "," << c.at.z;
        if (!c.shown) continue;
        if (c.x == 0.5f) {
            EXPECT_NEAR(panel.anchorMin.x, 0.5f, 1e-3f);
            EXPECT_NEAR(panel.anchorMin.y, 0.5f, 1e-3f);
        } else {
            // Off centre only the side is checked; the row's 0.6 and 0.3 are not compared as exact
            // anchors.
            EXPECT_GT(panel.anchorMin.x, 0.5f) << "right of centre";
            EXPECT_LT(panel.anchorMin.y, 0.5f) << "above centre";
        }
    }
    // Nearer is bigger: twice as near, twice the size.
    head.transform().setPosition({0, 0, 2});
    frames(1);
    const float far = panel.size.x;
    head.transform().setPosition({0, 0, 1});
    frames(1);
    // Halving the distance from 2 to 1 must double the width, within one percent of the width
    // measured at 2.
    EXPECT_NEAR(panel.size.x, 2 * far, 0.01f * far);
}

} // namespace
} // namespace bl::test
