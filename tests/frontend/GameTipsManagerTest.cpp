// The game scene's welcome panel and tool hints, on a small fixture: a player whose hands and seat
// the test sets, the welcome panel, the five hints and the box model in the hands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "frontend/GameTipsManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "player/EnterComputerManager.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"

namespace bl {
namespace {

// Builds the few objects the tips manager looks at and watches which panels it switches on. The
// stored start flag decides at creation whether the welcome panel opens and the player is frozen.
// From then on the held item's ID, the box model in the hands and the computer seat decide, frame
// by frame, which hint is visible. Each test must call build() first, because the flag has to be
// stored before the manager starts.
constexpr double kFrame = 1.0 / 60;

class GameTipsTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    Scene* scene = nullptr;
    GameTipsManager* tips = nullptr;
    PlayerRaycast* ray = nullptr;
    PlayerMotorFunction* motor = nullptr;
    EnterComputerManager* seat = nullptr;
    GameObject* welcome = nullptr;
    GameObject* handsBox = nullptr;
    // The five hints in the order of the held-tool cases; the pointers are null until build() has
    // run.
    GameObject *bat = nullptr, *broom = nullptr, *gun = nullptr, *temp = nullptr, *boxHint = nullptr;

    void build(int gamestart) {
        engine.prefs().setInt(PrefKeys::gamestart, gamestart);
        // The scene is given number 1, the game scene's number, though it is filled by hand.
        scene = &engine.emptyScene(1);
        auto& player = scene->createObject("Player");
        motor = &player.addComponent<PlayerMotorFunction>();
        ray = &player.addComponent<PlayerRaycast>();
        ray->setEnabled(false); // only its hands are read here
        seat = &scene->createObject("EnterComputerManager").addComponent<EnterComputerManager>();
        handsBox = &scene->createObject("boxObj", &player);
        handsBox->setActive(false);

        auto& canvas = scene->createObject("Canvas");
        // Panels start hidden, so one that is visible later was switched on by the manager.
        auto hint = [&](const char* name) {
            GameObject& o = scene->createObject(name, &canvas);
            o.setActive(false);
            return &o;
        };
        bat = hint("BatTips");
        broom = hint("BroomTips");
        gun = hint("SellGunTips");
        temp = hint("TemperatureTips");
        boxHint = hint("BoxTips");
        welcome = hint("WelcomePanel");

        auto& pause = scene->createObject("PauseMenu");
        tips = &pause.addComponent<GameTipsManager>();
        // All references are filled in before the objects are activated, so the manager finds them
        // when it starts.
        tips->welcomeToGameTips = welcome;
        tips->playerRay = ray;
        tips->batTips = bat;
        tips->broomTips = broom;
        tips->sellGunTips = gun;
        tips->tempatureTips = temp;
        tips->boxTips = boxHint;
        tips->throwBoxObj = handsBox;
        scene->activate(player);
        scene->activate(seat->gameObject());
        scene->activate(canvas);
        scene->activate(pause);
        // One frame lets the manager start and act on the stored flag before a test looks.
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
};

TEST_F(GameTipsTest, ANewGameIsGreetedAndThePlayerWaitsForTheButton) {
    build(PrefFlags::gameStartedNew);
    EXPECT_TRUE(welcome->activeSelf());
    EXPECT_TRUE(motor->freezed);
    frames(30);
    EXPECT_TRUE(welcome->activeSelf()) << "the panel waits for its button";
    // The button's handler is called directly; it has to hide the panel and also release the
    // player, who could not move otherwise.
    tips->WelComeToGameTipsClose();
    EXPECT_FALSE(welcome->activeSelf());
    EXPECT_FALSE(motor->freezed);
}

TEST_F(GameTipsTest, AContinuedGameGoesStraightToPlay) {
    // The panel began hidden, so this shows that a continued game neither opens it nor freezes the
    // player.
    build(PrefFlags::gameContinued);
    EXPECT_FALSE(welcome->activeSelf());
    EXPECT_FALSE(motor->freezed);
}

// The box hint depends on the box model being active, not on a held item ID, so its cases leave
// the ID empty. Sitting at the computer overrides both sources.
TEST_F(GameTipsTest, EachHeldToolShowsItsOwnHintAndNoneShowsAtTheComputer) {
    build(PrefFlags::gameContinued);
    struct Case {
        std::string held;
        bool boxInHands, atComputer;
        std::vector<GameObject*> shown;
    };
    const std::vector<Case> cases{
        {"", false, false, {}},
        {"baseballbat", false, false, {bat}},
        {"broom", false, false, {broom}},
        {"sellgun", false, false, {gun}},
        {"temp", false, false, {temp}},
        {"", true, false, {boxHint}},
        {"chair1", false, false, {}}, // an item being placed is not a tool
        {"baseballbat", false, true, {}},
        {"", true, true, {}},
    };
    // The cases share one scene, so each also checks that the hint of the case before has gone:
    // after the bat comes the broom, and the bat's hint must be off again.
    for (const Case& c : cases) {
        ray->movedItemID = c.held;
        handsBox->setActive(c.boxInHands);
        seat->enterComputer = c.atComputer;
        frames(1);
        // All five hints are compared, not just the expected one, so two showing at once would
        // fail.
        for (GameObject* h : {bat, broom, gun, temp, boxHint}) {
            const bool want = std::find(c.shown.begin(), c.shown.end(), h) != c.shown.end();
            EXPECT_EQ(h->activeSelf(), want) << h->name() << " holding '" << c.held << "' box " << c.boxInHands
                                             << " at the computer " << c.atComputer;
        }
    }
}

} // namespace
} // namespace bl
