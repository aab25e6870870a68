// The pointer's picture, the developer's cameras, and objects that turn to face the player.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Cursor.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "player/CursorManager.h"
#include "player/FreeFlyCamera.h"
#include "player/GameCameraChanger.h"
#include "player/InputNames.h"
#include "player/LookPlayer.h"

namespace bl {

// Stands in for the decoration panel: records which presentation look was applied.
class TrailerLooks : public Component {
    BL_COMPONENT(TrailerLooks)
public:
    // Appending keeps both order and repeats: a look applied twice would read "33", not "3".
    std::string applied;
    void ForTrailer1() { applied += "1"; }
    void ForTrailer3() { applied += "3"; }
    void ForTrailer6() { applied += "6"; }
};

BL_DEFINE_TYPE(TrailerLooks)

void TrailerLooks::describe(TypeBuilder<TrailerLooks>& t) {
    // The operations are registered by name, since the camera changer is handed only the panel
    // object and knows nothing of this test type. There is deliberately no ForTrailer2, so that a
    // key without a matching look can be tried.
    t.operation("ForTrailer1", &TrailerLooks::ForTrailer1);
    t.operation("ForTrailer3", &TrailerLooks::ForTrailer3);
    t.operation("ForTrailer6", &TrailerLooks::ForTrailer6);
}

namespace {

// One step at 60 frames a second; the distances expected below are worked out from it.
constexpr double kFrame = 1.0 / 60;

TEST(CursorManager, ThePointerStaysVisibleAndFreeAndChangesItsPicture) {
    Engine engine{EngineConfig{}};
    // The pointer starts hidden and locked, the opposite of what is expected, so the component has
    // to change both for the test to pass.
    engine.cursor().setVisible(false);
    engine.cursor().setLockState(Cursor::LockState::Locked);
    Scene& scene = engine.emptyScene();
    auto& o = scene.createObject("Cursor");
    auto& cursors = o.addComponent<CursorManager>();
    scene.activate(o);
    // The shared instance is already set by activation, before the first frame runs.
    EXPECT_EQ(CursorManager::Instance, &cursors);
    engine.step(kFrame);
    EXPECT_TRUE(engine.cursor().visible()) << "at start the pointer is shown";
    EXPECT_EQ(engine.cursor().lockState(), Cursor::LockState::None) << "and free";

    // Despite its name, the call must leave the pointer as it was: visible and not locked.
    cursors.Lock();
    EXPECT_TRUE(engine.cursor().visible());
    EXPECT_EQ(engine.cursor().lockState(), Cursor::LockState::None) << "Lock leaves it free";
    cursors.Unlocked();
    EXPECT_EQ(engine.cursor().lockState(), Cursor::LockState::None);

    cursors.CursorImageSetHover();
    EXPECT_EQ(engine.cursor().picture(), "cursor2");
    cursors.CursorImageSetNormal();
    EXPECT_EQ(engine.cursor().picture(), "cursor1");
}

TEST(FreeFlyCamera, FliesByTheHeldKeysFasterWithShift) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& o = scene.createObject("FreeFly");
    auto& fly = o.addComponent<FreeFlyCamera>();
    // Looking is on by default. Switched off, the object keeps its initial orientation, so its own
    // directions match the world axes in the table.
    fly.looking = false;
    scene.activate(o);
    engine.step(kFrame);

    struct Case {
        std::string_view key;
        Vec3 direction;
    };
    // Letters, arrows and page keys can share a direction, such as W and the up arrow. Q and page
    // up rise, E and F sink.
    const Case cases[] = {
        {InputNames::keyW, {0, 0, 1}},  {InputNames::arrowUp, {0, 0, 1}},   {InputNames::keyS, {0, 0, -1}},
        {InputNames::keyA, {-1, 0, 0}}, {InputNames::arrowRight, {1, 0, 0}}, {InputNames::keyQ, {0, 1, 0}},
        {InputNames::keyE, {0, -1, 0}}, {InputNames::pageUp, {0, 1, 0}},     {InputNames::keyF, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        for (bool fast : {false, true}) {
            // Measured afresh for every press, because the camera is not put back between cases
            // and its position adds up.
            const Vec3 before = o.transform().position();
            engine.input().setButton(InputNames::leftShift, fast);
            engine.input().setButton(c.key, true);
            engine.step(kFrame);
            engine.input().setButton(c.key, false);
            // A second frame with the key released. The expected distance is that of one frame, so
            // any drift after the release would show.
            engine.step(kFrame);
            // One frame covers 10 / 60, about 0.167, or with shift 100 / 60, about 1.667.
            const float speed = fast ? 100.0f : 10.0f;
            const Vec3 moved = o.transform().position() - before;
            // The length of the difference vector catches sideways movement as well as a wrong
            // distance.
            EXPECT_NEAR((moved - c.direction * static_cast<float>(speed * kFrame)).length(), 0, 1e-4)
                << c.key << (fast ? " with shift" : "");
        }
    }
}

TEST(FreeFlyCamera, TheRightButtonLooksWithTheMouseAndLocksThePointer) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& o = scene.createObject("FreeFly");
    auto& fly = o.addComponent<FreeFlyCamera>();
    scene.activate(o);
    engine.input().setAxis(InputNames::mouseX, 2);
    engine.step(kFrame);
    // A mouse axis of 2 turns the camera by 6 degrees in one frame, so 3 degrees per unit.
    EXPECT_NEAR(o.transform().localEulerAngles().y, 6, 1e-3) << "looking is on from the start";

    engine.input().setButton(InputNames::rightMouse, true);
    engine.step(kFrame);
    EXPECT_FALSE(engine.cursor().visible());
    EXPECT_EQ(engine.cursor().lockState(), Cursor::LockState::Locked);
    // Releasing the button ends looking altogether, including the looking that was on from the
    // start without any press.
    engine.input().setButton(InputNames::rightMouse, false);
    engine.step(kFrame);
    EXPECT_FALSE(fly.looking);
    EXPECT_TRUE(engine.cursor().visible());
    EXPECT_EQ(engine.cursor().lockState(), Cursor::LockState::None);
    // The mouse axis is still at 2 from the beginning of the test, so a yaw that stays put shows
    // the input is being ignored.
    const float yaw = o.transform().localEulerAngles().y;
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(o.transform().localEulerAngles().y, yaw) << "not looking, the mouse does not turn it";

    engine.input().setButton(InputNames::rightMouse, true);
    engine.step(kFrame);
    ASSERT_TRUE(fly.looking);
    // Disabled with the button still held. The state is checked without another frame, so the
    // pointer has to be given back by the disabling itself.
    fly.setEnabled(false);
    EXPECT_FALSE(fly.looking) << "switching it off stops looking";
    EXPECT_TRUE(engine.cursor().visible());
    EXPECT_EQ(engine.cursor().lockState(), Cursor::LockState::None);
}

TEST(GameCameraChanger, KeypadEightSwapsCamerasAndTheOtherKeysApplyTheLooks) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& playerCamera = scene.createObject("PlayerCamera");
    auto& freeFly = scene.createObject("FreeFly");
    // The free camera begins inactive and the player's active, so the first swap has a known
    // direction.
    freeFly.setActive(false);
    auto& panel = scene.createObject("Decoration");
    auto& looks = panel.addComponent<TrailerLooks>();
    auto& dev = scene.createObject("Dev");
    auto& changer = dev.addComponent<GameCameraChanger>();
    changer.playerCamera = &playerCamera;
    changer.freeFlyCamera = &freeFly;
    changer.wallColorsPanel = &panel;
    for (GameObject* o : {&playerCamera, &freeFly, &panel, &dev}) scene.activate(*o);
    engine.step(kFrame);

    engine.input().pressOnce(InputNames::keypad8);
    engine.step(kFrame);
    EXPECT_TRUE(freeFly.activeSelf());
    EXPECT_FALSE(playerCamera.activeSelf());
    engine.input().pressOnce(InputNames::keypad8);
    engine.step(kFrame);
    // An extra frame after the press: if one press counted twice, the cameras would have swapped
    // again and the checks below would fail.
    engine.step(kFrame);
    EXPECT_FALSE(freeFly.activeSelf());
    EXPECT_TRUE(playerCamera.activeSelf());

    // The keys are pressed out of numerical order, so the expected text "316" also shows that
    // looks are applied as pressed. Keypad 2 comes last and has no operation on the panel.
    for (auto key : {InputNames::keypad3, InputNames::keypad1, InputNames::keypad6, InputNames::keypad2}) {
        engine.input().pressOnce(key);
        engine.step(kFrame);
        engine.step(kFrame);
    }
    EXPECT_EQ(looks.applied, "316") << "each key its own look, once per press; a look the panel lacks is skipped";
}

TEST(LookPlayer, FacesThePlayerAboutTheVerticalAxis) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& player = scene.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition({3, 0, 3});
    // The player goes into the scene, tagged, before the sign does. The test never assigns
    // look.player, and it must be filled in as soon as the sign is activated.
    scene.activate(player);
    auto& sign = scene.createObject("Sign");
    sign.transform().setPosition({0, 2, 0});
    auto& look = sign.addComponent<LookPlayer>();
    scene.activate(sign);
    EXPECT_EQ(look.player, &player);
    engine.step(kFrame);
    // From the sign at (0, 2, 0) the player lies at (3, -2, 3). Dropping the height leaves (3, 0,
    // 3), which normalised gives about 0.707 in x and z.
    const Vec3 f = sign.transform().forward();
    EXPECT_NEAR(f.y, 0, 1e-5) << "it stays upright although the player stands lower";
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-4);

    player.transform().setPosition({-4, 0, 0});
    // The sign follows a moved player in the next frame; with the player now straight along
    // negative x, forward becomes (-1, 0, 0).
    engine.step(kFrame);
    EXPECT_NEAR(sign.transform().forward().x, -1, 1e-4);
}

} // namespace
} // namespace bl
