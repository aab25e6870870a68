// The door sign and the light switch, on a small fixture of the cafe's door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "frontend/AudioManager.h"
#include "tests/support/TestAssets.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "player/ItemName.h"
#include "time/DoorSign.h"
#include "time/SignController.h"
#include "time/switchLight.h"

namespace bl {
namespace {

// Each step of the engine is a sixtieth of a second, so the delays checked below can only be met
// to within one frame.
constexpr double kFrame = 1.0 / 60;

using test::withAssets;

// Base of both fixtures: an active sound player whose clips carry fixed names, so that played()
// can pick out a sound by name. The engine is declared before the scene because the scene is a
// reference obtained from it.
class DoorTest : public ::testing::Test {
protected:
    Engine engine{withAssets()};
    Scene& scene = engine.emptyScene();
    AudioManager* sounds = nullptr;

    void SetUp() override {
        // Stored before the test body runs, because the expected action names are the English
        // ones.
        engine.prefs().setString(PrefKeys::language, "english");
        auto& o = scene.createObject("AudioManager");
        auto& source = o.addComponent<AudioSource>();
        sounds = &o.addComponent<AudioManager>();
        sounds->mySource = &source;
        sounds->sign = AudioClip{"sign", 0};
        sounds->switchLight = AudioClip{"switchLight", 0};
        // Activated only after the source and the clips are set, so nothing that runs on
        // activation finds them empty.
        scene.activate(o);
    }

    // Every sound of `clip` played so far.
    std::vector<PlayEvent> played(std::string_view clip) {
        // Stop events are left out, so a sound that starts and later ends counts once. The result
        // is a copy in recorded order, and later frames do not add to it.
        std::vector<PlayEvent> out;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == clip && e.kind != PlayEvent::Stop) out.push_back(e);
        return out;
    }
};

// The sign starts closed: Opened is inactive, the neon's source is disabled and the item name
// offers the opening. Each reference the tests read is kept as a pointer to an object the scene
// holds.
class DoorSignTest : public DoorTest {
protected:
    DoorSign* sign = nullptr;
    Animator* anim = nullptr;
    ItemName* name = nullptr;
    GameObject* opened = nullptr;
    GameObject* closed = nullptr;
    MeshRenderer* neonMesh = nullptr;
    AudioSource* neon = nullptr;

    void SetUp() override {
        // The override hides the base version, so it has to be called by hand. Without it there
        // would be no stored language and no sound player.
        DoorTest::SetUp();
        auto& o = scene.createObject("DoorSign");
        o.setTag("doorsign");
        o.addComponent<MeshRenderer>();
        name = &o.addComponent<ItemName>();
        name->itemName = "Open Cafe";
        anim = &o.addComponent<Animator>();
        auto& glow = o.addComponent<SignController>();
        sign = &o.addComponent<DoorSign>();
        opened = &scene.createObject("Opened", &o);
        opened->addComponent<MeshRenderer>();
        opened->setActive(false);
        closed = &scene.createObject("Closed", &o);
        closed->addComponent<MeshRenderer>();
        auto& neonObject = scene.createObject("Neon", &o);
        neonMesh = &neonObject.addComponent<MeshRenderer>();
        neon = &neonObject.addComponent<AudioSource>();
        neon->clip = AudioClip{"neonHum", 0};
        neon->loop = true;
        neon->playOnAwake = true;
        // The source is set to play on awake but starts disabled, so the hum waits until the sign
        // enables it.
        neon->setEnabled(false);
        // The controller works on the neon's mesh, which is why the test can read the glow from
        // neonMesh.
        glow.signMaterial = neonMesh;
        sign->anim = anim;
        sign->itemName = name;
        sign->opened = opened;
        sign->closed = closed;
        sign->signController = &glow;
        sign->neonSource = neon;
        scene.activate(o);
    }
};

TEST_F(DoorSignTest, OpeningAndClosingSwitchEverythingTogether) {
    struct Row {
        void (*use)(DoorSign&);
        bool open;
        const char* nextAction;
    };
    // Lambdas without captures convert to plain function pointers, which lets the table hold them.
    const auto open = [](DoorSign& s) { s.OpenCafe(); };
    const auto close = [](DoorSign& s) { s.CloseCafe(); };
    // The second opening shows that closing leaves nothing behind that would block the next use.
    const Row rows[] = {{open, true, "Close Cafe"}, {close, false, "Open Cafe"}, {open, true, "Close Cafe"}};
    for (const Row& r : rows) {
        r.use(*sign);
        EXPECT_EQ(sign->cafeIsOpen, r.open);
        EXPECT_EQ(anim->getBool("open"), r.open);
        // The name tells what the next use will do, so it is the opposite of the state: an open
        // cafe shows "Close Cafe".
        EXPECT_EQ(name->itemName, r.nextAction);
        EXPECT_EQ(opened->activeSelf(), r.open);
        EXPECT_EQ(closed->activeSelf(), !r.open);
        EXPECT_EQ(neonMesh->material.emission, r.open) << "the glow";
        EXPECT_EQ(neon->enabled(), r.open) << "the neon's hum";
        engine.step(kFrame);
    }
    // Three uses but two openings, so two starts; a closing adds none.
    EXPECT_EQ(played("neonHum").size(), 2u) << "the hum starts at each opening";
}

TEST_F(DoorSignTest, TheSignSoundsAtHalfVolumeAFifthOfASecondLater) {
    engine.step(kFrame);
    const double usedAt = engine.time().unscaledTime;
    sign->OpenCafe();
    sign->CloseCafe(); // a second use in the same frame plays its own sound
    // 0.2 s is 12 frames. The small margin absorbs the rounding of summed frame times; without it
    // the loop could run once more and demand silence when the sound is already due.
    while (engine.time().unscaledTime < usedAt + 0.2 - 1e-9) {
        EXPECT_TRUE(played("sign").empty()) << "at " << engine.time().unscaledTime - usedAt;
        engine.step(kFrame);
    }
    // One frame more, because the sound may also fall on the frame after the delay has run out.
    // The upper bound below allows for exactly that.
    engine.step(kFrame);
    const auto sounds = played("sign");
    // Both sounds must arrive: the second use neither cancels nor replaces the one still waiting.
    ASSERT_EQ(sounds.size(), 2u);
    for (const auto& e : sounds) {
        EXPECT_FLOAT_EQ(e.volume, 0.5f);
        EXPECT_GE(e.time - usedAt, 0.2 - 1e-9);
        EXPECT_LE(e.time - usedAt, 0.2 + kFrame + 1e-9);
        EXPECT_EQ(e.source, "AudioManager") << "played on the sound player's own source";
    }
}

TEST_F(DoorSignTest, TheActionIsNamedInTheStoredLanguage) {
    // The language changes after the sign was activated, so the text has to be looked up at each
    // use and not once at the start.
    engine.prefs().setString(PrefKeys::language, "german");
    sign->OpenCafe();
    EXPECT_EQ(name->itemName, "Café schließen");
    engine.prefs().setString(PrefKeys::language, "klingon");
    sign->CloseCafe();
    EXPECT_EQ(name->itemName, "Café schließen") << "no text in that language: the name stays";
    EXPECT_FALSE(sign->cafeIsOpen) << "and the sign still closes";
}

// The lamp is an object of its own and not a child of the switch, so it needs its own activation,
// and turning it off leaves the switch active.
class LightSwitchTest : public DoorTest {
protected:
    switchLight* lightSwitch = nullptr;
    Animator* anim = nullptr;
    GameObject* lamp = nullptr;

    void SetUp() override {
        DoorTest::SetUp();
        auto& o = scene.createObject("LightSwitch");
        o.addComponent<MeshRenderer>();
        anim = &o.addComponent<Animator>();
        lightSwitch = &o.addComponent<switchLight>();
        lamp = &scene.createObject("Lamp");
        lamp->addComponent<MeshRenderer>();
        lightSwitch->_light = lamp;
        lightSwitch->_anim = anim;
        scene.activate(o);
        scene.activate(*lamp);
    }
};

TEST_F(LightSwitchTest, SwitchesTheLampWithASound) {
    EXPECT_TRUE(lightSwitch->isOpen) << "a switch starts on";
    // The switch starts on, so closing comes first and both calls change the state.
    lightSwitch->CloseLight();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(anim->getBool("open"));
    EXPECT_FALSE(lightSwitch->isOpen);
    lightSwitch->OpenLight();
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(anim->getBool("open"));
    EXPECT_TRUE(lightSwitch->isOpen);
    // No frame is stepped between the uses and this check, so the sound must be recorded within
    // the call itself, unlike the sign's delayed one.
    const auto sounds = played("switchLight");
    ASSERT_EQ(sounds.size(), 2u) << "each use sounds at once";
    for (const auto& e : sounds) EXPECT_FLOAT_EQ(e.volume, 0.7f);
}

} // namespace
} // namespace bl
