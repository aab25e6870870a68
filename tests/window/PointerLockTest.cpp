// Where the pointer belongs: locked while the player walks, free at the computer, asleep, paused, in
// menus, and after Escape until the next click.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "app/PointerLock.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "player/PlayerMotorFunction.h"

namespace bl {
namespace {

SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}
SDL_Event click() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    return e;
}
SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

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
        SDL_Event event;
        Cursor::LockState after;
    };
    for (const Step& s : {Step{key(SDLK_a), Locked}, Step{key(SDLK_ESCAPE), Free}, Step{key(SDLK_w), Free},
                          Step{click(), Locked}, Step{focusLost(), Free}, Step{click(), Locked}}) {
        lock.handle(s.event);
        EXPECT_EQ(lock.wanted(engine), s.after) << "after event " << s.event.type;
    }
}

} // namespace
} // namespace bl
