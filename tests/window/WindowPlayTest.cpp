// The game played through the window face with a person's keyboard and mouse: real SDL events go
// through the window's loop into the game, in a hidden window on the test display.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>

#include "../app/ScenarioFixture.h"
#include "app/WindowPlay.h"
#include "desktop/ComputerController.h"
#include "frontend/GameTipsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/window/SdlWindow.h"
#include "player/ComputerCameraZoom.h"
#include "player/EnterComputerManager.h"

namespace bl {
namespace {

constexpr int kWidth = 1280, kHeight = 720; // the desktop's reference size: widget rects are pixels
constexpr int kRunFrames = 10;              // frames one play->run() draws
constexpr double kFrameTime = 1.0 / 30;     // game seconds each of them steps, whatever the machine's speed

class WindowPlayTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = test::gameEngine();
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<WindowPlay> play;

    void SetUp() override {
        const char* d = std::getenv("DISPLAY");
        ASSERT_TRUE(d && *d) << "no DISPLAY: run through scripts/test or under xvfb-run -a";
        auto r = test::runScenario(*engine, "newgame startup\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::string why;
        window = SdlWindow::open(WindowOptions::offscreen(kWidth, kHeight), &why);
        ASSERT_TRUE(window) << why;
        play = std::make_unique<WindowPlay>(*engine, *window, WindowPlay::Options{false, 0, kRunFrames, kFrameTime});
    }

    void push(SDL_Event e) {
        e.key.windowID = SDL_GetWindowID(window->handle()); // the same place in every window event
        SDL_PushEvent(&e);
    }
    void key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        push(e);
    }
    void tap(SDL_Scancode code) {
        key(code, true);
        play->run();
        key(code, false);
        play->run();
    }
    void click(float x, float y) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.windowID = SDL_GetWindowID(window->handle());
        move.motion.x = static_cast<int>(x);
        move.motion.y = static_cast<int>(y);
        SDL_PushEvent(&move);
        play->run();
        for (bool down : {true, false}) {
            SDL_Event b{};
            b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            b.button.windowID = SDL_GetWindowID(window->handle());
            b.button.button = SDL_BUTTON_LEFT;
            b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            b.button.clicks = 1;
            b.button.x = static_cast<int>(x);
            b.button.y = static_cast<int>(y);
            SDL_PushEvent(&b);
            play->run();
        }
    }
    // Plays ten-frame runs until the condition holds or `seconds` of game time (in frames) have gone.
    bool until(const std::function<bool()>& done, double seconds) {
        for (long long frames = 0; !done(); frames += kRunFrames) {
            if (frames > static_cast<long long>(seconds / kFrameTime)) return false;
            play->run();
        }
        return true;
    }
};

TEST_F(WindowPlayTest, KeyboardWalksSitsAndBootsAndTheMouseOpensTheShop) {
    GameObject* player = engine->scene()->find("Player");
    ASSERT_NE(player, nullptr);
    const Vec3 start = player->transform().position();
    key(SDL_SCANCODE_W, true);
    ASSERT_TRUE(until([&] { return Vec3::distance(player->transform().position(), start) > 0.5f; }, 5))
        << "holding W walks the player";
    key(SDL_SCANCODE_W, false);
    play->run();

    // E at the computer sits down; Space switches it on.
    auto r = test::runScenario(*engine, "stand #Cafe/CafeComputer/Monitor 1.5\nlook #Cafe/CafeComputer/Monitor\nframes 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EnterComputerManager* seat = EnterComputerManager::Instance;
    ASSERT_NE(seat, nullptr);
    tap(SDL_SCANCODE_E);
    ASSERT_TRUE(until([&] { return seat->enterComputerCompleted; }, 5)) << "E on the monitor seats the player";
    tap(SDL_SCANCODE_SPACE);
    ComputerCameraZoom* computer = seat->computerZoomSC->getComponent<ComputerCameraZoom>();
    ASSERT_NE(computer, nullptr);
    EXPECT_TRUE(computer->computerisOpen);
    // It boots in 3.5 s and a loading screen of 3 to 5 s.
    ASSERT_TRUE(until([&] { return computer->normalBg->activeInHierarchy(); }, 9)) << "the desktop comes up";

    // A click on the shop's icon opens the shop.
    GameObject* icon = engine->scene()->find("Desktop/ZamazorIcon");
    GameObject* shop = engine->scene()->find("Desktop/zamazorPanel");
    ASSERT_TRUE(icon && shop);
    const Widget::Rect at = icon->getComponent<Widget>()->rect();
    const float closedX = shop->getComponent<Panel>()->offsetPosition.x;
    click(at.x + at.width / 2, at.y + at.height / 2);
    EXPECT_NE(shop->getComponent<Panel>()->offsetPosition.x, closedX) << "the shop came on screen";

    // Backspace stands up again.
    tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_TRUE(until([&] { return !seat->enterComputerCompleted; }, 5));
}

// A start in a window on a machine without a sound card plays silently and prints no lines of the
// sound library. (It draws through Mesa, so it is one of the WindowFrame tests run without leak checks.)
TEST(WindowFrame, AStartWithoutASoundCardPrintsNoLibraryLines) {
    test::TempDir dir;
    const std::string prefs = (dir.path() / "prefs.db").string();
    auto quiet = test::runBinary("--frames 3 --prefs " + prefs);
    EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("ALSA lib"), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("XDG_RUNTIME_DIR"), std::string::npos) << quiet.output;
}

// Escape pauses the game and frees the pointer; Escape again resumes and the walking player's pointer
// is locked again without a click.
TEST_F(WindowPlayTest, EscapePausesAndResumes) {
    play->run();
    ASSERT_EQ(engine->cursor().lockState(), Cursor::LockState::Locked);
    ASSERT_NE(GameTipsManager::Instance, nullptr);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(GameTipsManager::Instance->paused());
    EXPECT_EQ(engine->time().timeScale, 0);
    EXPECT_EQ(engine->cursor().lockState(), Cursor::LockState::None);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(GameTipsManager::Instance->paused());
    EXPECT_EQ(engine->time().timeScale, 1);
    EXPECT_EQ(engine->cursor().lockState(), Cursor::LockState::Locked);
}

} // namespace
} // namespace bl
