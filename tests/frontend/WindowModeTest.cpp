// The options' window mode on the menu scene: a mode the window refuses keeps the old one, tells the
// player, and leaves the store and the options' controls showing the mode in force.
#include <gtest/gtest.h>

#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "frontend/MenuManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Toggle.h"

namespace bl {
namespace {

// Runs the real menu scene and plays the window's part by calling the engine's screen directly,
// then checks that the screen, the stored preferences and the options' controls agree. Choices
// flow from the menu to the store and the screen, while refusals and outside changes flow back
// from the screen and reach the menu on the next frame.
constexpr double kFrame = 1.0 / 60;

class WindowModeTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = [] {
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        return makeGameEngine(std::move(config));
    }();
    MenuManager* menu = nullptr;

    // Not done in SetUp, because a test may have to store preferences before the menu starts and
    // reads them.
    void openMenu() {
        engine->scenes().loadNow(0);
        engine->step(kFrame);
        menu = engine->scene()->findComponent<MenuManager>();
        ASSERT_TRUE(menu);
    }
    // Valid only after openMenu has found the menu.
    GameObject* notice() const { return menu->modeRefusedNotice.get(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
};

TEST_F(WindowModeTest, TheStoredModeIsAskedOfTheScreenAtTheMenusStart) {
    engine->prefs().setInt(PrefKeys::screenwidth, 1920);
    engine->prefs().setInt(PrefKeys::screenheight, 1080);
    // A stored 50 turns full screen on, while a window is stored as 0.
    engine->prefs().setInt(PrefKeys::fullscreen, 50);
    openMenu();
    const Screen& screen = engine->screen();
    EXPECT_EQ(screen.width(), 1920);
    EXPECT_EQ(screen.height(), 1080);
    EXPECT_TRUE(screen.fullScreen());
    // Entry 1 of the list is 1920 x 1080 and entry 0 is 1280 x 720.
    EXPECT_EQ(menu->resolutionDropdown->value(), 1);
    EXPECT_TRUE(menu->fullScreenToggle->isOn());
}

TEST_F(WindowModeTest, ARefusedModeKeepsTheOldOneShowsTheNoticeForAWhileAndStoresWhatIsInForce) {
    openMenu();
    Screen& screen = engine->screen();
    ASSERT_EQ(screen.width(), 1280);
    menu->SetResolution(1);
    menu->SetFullScreen(true);
    // The choice is stored as soon as it is made, before the window has answered, so a refusal has
    // to write the old mode back.
    ASSERT_EQ(engine->prefs().getInt(PrefKeys::screenwidth), 1920);
    ASSERT_FALSE(notice()->activeSelf());

    // The window could not take it: 1280 x 720 in a window stays.
    screen.refuse({1280, 720}, false);
    frames(1);
    EXPECT_TRUE(notice()->activeSelf());
    EXPECT_EQ(engine->prefs().getInt(PrefKeys::screenwidth), 1280);
    EXPECT_EQ(engine->prefs().getInt(PrefKeys::screenheight), 720);
    EXPECT_EQ(engine->prefs().getInt(PrefKeys::fullscreen), 0);
    EXPECT_EQ(menu->resolutionDropdown->value(), 0);
    EXPECT_FALSE(menu->fullScreenToggle->isOn());

    // The division is cut to whole frames, and the two extra frames carry the wait safely past its
    // end.
    frames(static_cast<int>(menu->noticeSeconds / kFrame) + 2);
    EXPECT_FALSE(notice()->activeSelf()) << "the notice goes after a few seconds";
}

TEST_F(WindowModeTest, TheOptionsFollowTheWindowWhenItChangesUnderTheGame) {
    openMenu();
    ASSERT_EQ(menu->resolutionDropdown->value(), 0);
    // Goes round the menu's own setters, so the menu can learn of it only from the screen.
    engine->screen().setResolution(1920, 1080, true); // the window was resized by hand
    frames(1);
    EXPECT_EQ(menu->resolutionDropdown->value(), 1);
    EXPECT_TRUE(menu->fullScreenToggle->isOn());
    // An entry that was never stored reads as 0.
    EXPECT_EQ(engine->prefs().getInt(PrefKeys::screenwidth), 0) << "only the player's choices are stored";
}

} // namespace
} // namespace bl
