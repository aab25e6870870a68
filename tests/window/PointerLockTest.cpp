// Where the pointer belongs: locked while the player walks, free at the computer, asleep, paused, in
// menus, and after Escape until the next click (where there is no pause menu).
#include <gtest/gtest.h>

#include "app/PointerLock.h"
#include "frontend/GameTipsManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "player/PlayerMotorFunction.h"

namespace bl {
namespace {

WindowEventPump::Summary events(bool escape, bool click, bool focusLost) {
    WindowEventPump::Summary e;
    e.escapePressed = escape;
    e.clicked = click;
    e.focusLost = focusLost;
    return e;
}
const WindowEventPump::Summary typed = events(false, false, false);
const WindowEventPump::Summary escape = events(true, false, false);
const WindowEventPump::Summary click = events(false, true, false);
const WindowEventPump::Summary focusLost = events(false, false, true);

constexpr auto Locked = Cursor::LockState::Locked;
constexpr auto Free = Cursor::LockState::None;

TEST(PointerLock, FollowsWhetherThePlayerWalks) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    PointerLock lock;
    EXPECT_EQ(lock.wanted(engine), Free) << "no player: a menu";

    auto& o = scene.createObject("Player");
    auto& player = o.addComponent<PlayerMotorFunction>();
    scene.activate(o);
    ASSERT_EQ(PlayerMotorFunction::Instance, &player);
    EXPECT_EQ(lock.wanted(engine), Locked) << "walking";
    player.freezed = true;
    EXPECT_EQ(lock.wanted(engine), Free) << "seated or asleep";
    player.freezed = false;
    engine.time().timeScale = 0;
    EXPECT_EQ(lock.wanted(engine), Free) << "paused";
    engine.time().timeScale = 1;

    struct Step {
        WindowEventPump::Summary events;
        Cursor::LockState after;
        const char* what;
    };
    for (const Step& s : {Step{typed, Locked, "a key"}, Step{escape, Free, "Escape"}, Step{typed, Free, "a key"},
                          Step{click, Locked, "a click"}, Step{focusLost, Free, "leaving the window"},
                          Step{click, Locked, "a click"}}) {
        lock.note(s.events);
        EXPECT_EQ(lock.wanted(engine), s.after) << "after " << s.what;
    }
}

// With a pause menu Escape pauses instead: the pause frees the pointer and resuming locks it again
// without a click, except at the computer.
TEST(PointerLock, FollowsThePauseMenu) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& o = scene.createObject("Player");
    auto& player = o.addComponent<PlayerMotorFunction>();
    auto& menu = scene.createObject("PauseMenu");
    auto& pause = menu.addComponent<GameTipsManager>();
    auto& panel = scene.createObject("PausePanel");
    panel.setActive(false);
    pause.pausePanel = &panel;
    scene.activate(o);
    scene.activate(menu);
    ASSERT_EQ(GameTipsManager::Instance, &pause);
    PointerLock lock;

    lock.note(escape);
    pause.OpenPause();
    EXPECT_EQ(lock.wanted(engine), Free) << "paused";
    lock.note(escape);
    pause.ClosePauseButton();
    EXPECT_EQ(lock.wanted(engine), Locked) << "resumed while walking";
    player.freezed = true; // at the computer
    lock.note(escape);
    pause.OpenPause();
    lock.note(escape);
    pause.ClosePauseButton();
    EXPECT_EQ(lock.wanted(engine), Free) << "resumed at the computer";
}

} // namespace
} // namespace bl
