// Keys reach the game's input under the names the bindings file uses.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/window/SdlInput.h"

namespace bl {
namespace {

TEST(SdlInput, NamesKeysAsTheBindingsDo) {
    // Each pair is checked in both directions, since a name read from the bindings must find its
    // key and the key must answer with that same name.
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_E, "E"},          {SDL_SCANCODE_SPACE, "Space"},       {SDL_SCANCODE_LCTRL, "Left Ctrl"},
        {SDL_SCANCODE_KP_8, "Keypad 8"}, {SDL_SCANCODE_PAGEUP, "PageUp"},    {SDL_SCANCODE_ESCAPE, "Escape"},
        {SDL_SCANCODE_BACKSPACE, "Backspace"}, {SDL_SCANCODE_LSHIFT, "Left Shift"}, {SDL_SCANCODE_LEFT, "Left"},
        {SDL_SCANCODE_F12, "F12"},      {SDL_SCANCODE_7, "7"},               {SDL_SCANCODE_TAB, "Tab"},
    };
    for (auto [code, name] : cases) {
        EXPECT_EQ(SdlInput::keyName(code), name);
        EXPECT_EQ(SdlInput::scancodeOf(name), code) << name;
    }
    EXPECT_EQ(SdlInput::keyName(SDL_SCANCODE_APPLICATION), "") << "a key no binding can name";
    // Names are matched whole: "Space" is a key, "Spacebar" is not. The 0 for an unknown name is
    // SDL_SCANCODE_UNKNOWN, so it can't be mistaken for a real key.
    EXPECT_EQ(SdlInput::scancodeOf("Spacebar"), 0);
}

TEST(SdlInput, EveryKeyOfTheShippedBindingsIsOnTheKeyboard) {
    const auto b = InputBindings::load(std::filesystem::path(BL_ASSET_DIR) / "input" / "bindings.json");
    // A binding has to survive the round trip. A spelling that finds a key but comes back as
    // another name would fail the second check.
    auto check = [](const std::string& key) {
        const int code = SdlInput::scancodeOf(key);
        EXPECT_NE(code, 0) << key;
        EXPECT_EQ(SdlInput::keyName(code), key);
    };
    for (const auto& [name, keys] : b.keyButtons())
        for (const auto& k : keys) check(k);
    for (const auto& [name, axis] : b.keyAxes()) {
        for (const auto& k : axis.negative) check(k);
        for (const auto& k : axis.positive) check(k);
    }
    // A gamepad button may be bound to an SDL button or to an SDL axis, because SDL reports the
    // triggers as axes.
    for (const auto& [name, buttons] : b.gamepadButtons())
        for (const auto& button : buttons)
            EXPECT_TRUE(SDL_GameControllerGetButtonFromString(button.c_str()) != SDL_CONTROLLER_BUTTON_INVALID ||
                        SDL_GameControllerGetAxisFromString(button.c_str()) != SDL_CONTROLLER_AXIS_INVALID)
                << button;
    for (const auto& [name, axis] : b.gamepadAxes())
        EXPECT_NE(SDL_GameControllerGetAxisFromString(axis.stick.c_str()), SDL_CONTROLLER_AXIS_INVALID) << axis.stick;
}

// The event starts zeroed, so its repeat count is 0 and a key-down counts as a fresh press unless
// a test changes that.
SDL_Event keyEvent(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

class SdlInputFeed : public ::testing::Test {
protected:
    Input input;
    // The feed is declared after the input it is given, as members are constructed in that order.
    // In the bindings E serves two buttons, "use" has two keys and Walk has two keys on its
    // positive side, so the tests can hold overlapping keys.
    SdlInput feed{input, InputBindings::parse(R"({
        "keyboard": { "buttons": { "hand": ["E"], "jump": ["Space"], "use": ["E", "Space"] },
                      "axes": { "Walk": { "negative": ["S"], "positive": ["W", "Up"] } } },
        "mouse": { "buttons": { "fire": ["Left"] }, "axes": { "LookX": { "motion": "x", "scale": 0.5 },
                                                              "LookY": { "motion": "y", "scale": 1 } } } })",
                                              "test.json")};

    // A test hands in its events, calls this, then checks. The feed starts its frame before the
    // input does, and the down and up checks refer to the frame started here.
    void frame() {
        feed.beginFrame();
        input.beginFrame();
    }
};

TEST_F(SdlInputFeed, KeysHoldTheirButtonsUntilLetGo) {
    feed.handle(keyEvent(SDL_SCANCODE_E, true));
    frame();
    EXPECT_TRUE(input.buttonDown("hand"));
    EXPECT_TRUE(input.button("use"));
    SDL_Event repeat = keyEvent(SDL_SCANCODE_E, true);
    // This is how SDL marks the key-downs it sends while a key is held; apart from that the event
    // equals the first press.
    repeat.key.repeat = 1;
    feed.handle(repeat);
    frame();
    EXPECT_TRUE(input.button("hand"));
    EXPECT_FALSE(input.buttonDown("hand")) << "a key repeat is not a new press";
    // Two keys hold "use": it stays held until both are up.
    feed.handle(keyEvent(SDL_SCANCODE_SPACE, true));
    // E lets go of "hand", its only key, but "use" still has Space. Releasing a button on any
    // key-up would drop "use" here.
    feed.handle(keyEvent(SDL_SCANCODE_E, false));
    frame();
    EXPECT_TRUE(input.buttonUp("hand"));
    EXPECT_TRUE(input.button("use"));
    EXPECT_FALSE(input.buttonUp("use"));
    feed.handle(keyEvent(SDL_SCANCODE_SPACE, false));
    frame();
    EXPECT_TRUE(input.buttonUp("use"));
}

TEST_F(SdlInputFeed, KeyAxesAndMouseMotion) {
    feed.handle(keyEvent(SDL_SCANCODE_W, true));
    feed.handle(keyEvent(SDL_SCANCODE_UP, true));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Both motions fall in one frame and add up: 12 pixels across times 0.5 gives 6, and 8 pixels
    // down times 1 gives 8 before the sign is turned.
    motion.motion.xrel = 6;
    motion.motion.yrel = 4;
    feed.handle(motion);
    feed.handle(motion);
    frame();
    EXPECT_FLOAT_EQ(input.axis("Walk"), 1) << "two keys on one side still make 1";
    EXPECT_FLOAT_EQ(input.axis("LookX"), 6) << "two motions of 6 pixels at 0.5";
    EXPECT_FLOAT_EQ(input.axis("LookY"), -8) << "the window's y grows downwards, the axis upwards";
    // W and Up are still held, so this also shows that a side counts once: 1 - 1 is 0, where
    // counting keys would leave 1.
    feed.handle(keyEvent(SDL_SCANCODE_S, true));
    frame();
    EXPECT_FLOAT_EQ(input.axis("Walk"), 0) << "both sides held cancel";
    EXPECT_FLOAT_EQ(input.axis("LookX"), 0) << "motion lasts one frame";
}

TEST_F(SdlInputFeed, LeavesOtherSourcesWritesAlone) {
    // The touch joystick writes the same axis; a keyboard at rest must not reset it every frame.
    input.setAxis("Walk", 0.5f);
    // Two frames, so that a reset which comes only after the first one shows too.
    frame();
    frame();
    EXPECT_FLOAT_EQ(input.axis("Walk"), 0.5f);
    // "fire" is bound to the left mouse button, which isn't pressed here. The feed may let go only
    // of what it pressed itself.
    input.setButton("fire", true);
    frame();
    EXPECT_TRUE(input.button("fire"));
}

TEST_F(SdlInputFeed, LosingTheFocusLetsEverythingGo) {
    feed.handle(keyEvent(SDL_SCANCODE_E, true));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    feed.handle(click);
    frame();
    // Both must be held first, or finding them released at the end would prove nothing.
    ASSERT_TRUE(input.button("hand"));
    ASSERT_TRUE(input.button("fire"));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or button-up is handed in: the loss of focus alone has to release the keys and the
    // mouse button.
    feed.handle(focus);
    frame();
    EXPECT_FALSE(input.button("hand"));
    EXPECT_FALSE(input.button("fire"));
}

} // namespace
} // namespace bl
