// Reading input bindings: the file's forms, and every mistake named with its place.
#include <gtest/gtest.h>

#include "platform/input/InputBindings.h"
#include "platform/input/InputBindingsError.h"

namespace bl {
namespace {

// One document fills four of the parser's tables at once: keys, mouse, touch buttons and touch
// axes. The same names recur across sections, so the later bindsButton and bindsAxis checks can
// ask about a name whichever device feeds it.
TEST(InputBindings, ReadsEverySection) {
    // The second argument is only the name that errors would report; the text itself comes from
    // the first.
    const InputBindings b = InputBindings::parse(R"({
        "keyboard": { "buttons": { "fire": ["Space", "Keypad 0"], "use": ["E"] },
                      "axes": { "Walk": { "negative": ["S"], "positive": ["W", "Up"] } } },
        "mouse": { "buttons": { "fire": ["Left"] }, "axes": { "LookX": { "motion": "x", "scale": 0.5 },
                                                               "Wheel": { "motion": "wheel" } } },
        "touch": { "buttons": [ { "name": "use", "label": "E", "anchor": [1, 0], "offset": [-120, 300],
                                   "size": [100, 80] } ],
                   "axes": [ { "control": "lookArea", "x": "LookX", "y": "LookY", "anchor": [0.5, 0.5],
                               "size": [600, 400], "scale": 0.25 } ] } })",
                                               "test.json");
    EXPECT_EQ(b.keyButtons().at("fire"), (std::vector<std::string>{"Space", "Keypad 0"}));
    // The reverse lookup: from a key to the buttons that list it, where keyButtons goes from a
    // button to its keys.
    EXPECT_EQ(b.buttonsOfKey("E"), (std::vector<std::string>{"use"}));
    EXPECT_EQ(b.keyAxes().at("Walk").positive, (std::vector<std::string>{"W", "Up"}));
    EXPECT_EQ(b.mouseButtons().at("fire"), (std::vector<std::string>{"Left"}));
    EXPECT_FLOAT_EQ(b.mouseAxes().at("LookX").scale, 0.5f);
    EXPECT_EQ(b.mouseAxes().at("Wheel").motion, InputBindings::MouseMotion::Wheel);
    // "Wheel" gives no scale, so it reads as 1 and leaves the motion unscaled.
    EXPECT_FLOAT_EQ(b.mouseAxes().at("Wheel").scale, 1);
    ASSERT_EQ(b.touchButtons().size(), 1u);
    EXPECT_EQ(b.touchButtons()[0].label, "E");
    // Pairs from the file land in x and y of a Vec3, with z left at 0.
    EXPECT_EQ(b.touchButtons()[0].size, (Vec3{100, 80, 0}));
    EXPECT_EQ(b.touchButtons()[0].offset, (Vec3{-120, 300, 0}));
    EXPECT_EQ(b.touchAxes()[0].offset, (Vec3{})) << "no offset is none";
    ASSERT_EQ(b.touchAxes().size(), 1u);
    EXPECT_EQ(b.touchAxes()[0].control, InputBindings::TouchControl::LookArea);
    EXPECT_FLOAT_EQ(b.touchAxes()[0].scale, 0.25f);

    EXPECT_TRUE(b.bindsButton("fire"));
    EXPECT_TRUE(b.bindsButton("use"));
    // Buttons and axes are separate sets of names: "Walk" is bound, but as an axis, and "fire"
    // below is bound, but as a button.
    EXPECT_FALSE(b.bindsButton("Walk"));
    EXPECT_TRUE(b.bindsAxis("Walk"));
    EXPECT_TRUE(b.bindsAxis("LookY")) << "an on-screen control feeds it";
    EXPECT_FALSE(b.bindsAxis("fire"));
}

TEST(InputBindings, KnowsTheWindowsKeyNames) {
    // Names are matched exactly, so "A" is a key while "a" in the next list is not.
    for (const char* key : {"A", "Z", "0", "F1", "F12", "Space", "Left Ctrl", "Keypad 8", "PageUp", "Escape"})
        EXPECT_TRUE(InputBindings::isKey(key)) << key;
    // Near misses: numbers just outside a range (F0, F13, Keypad 10), a modifier without its side,
    // the empty name and a misspelling.
    for (const char* key : {"a", "F0", "F13", "Ctrl", "Keypad 10", "", "Spacebar"})
        EXPECT_FALSE(InputBindings::isKey(key)) << key;
}

TEST(InputBindings, MistakesNameTheFileAndThePlace) {
    // The place is a path of keys joined by slashes, with list entries given by index from 0:
    // "touch/buttons/1/name" is the name of the second button. It is empty when the text fails as
    // JSON, before there is a path to give. The last member is a piece of the message, not all of
    // it.
    struct Case {
        const char* json;
        const char* place;
        const char* says;
    };
    const Case cases[] = {
        {"{ \"keyboard\": ", "", "broken JSON"},
        {R"({ "mouse": { "axes": { "X": { "motion": "x",
               "scale": -1e400 } } } })", "", "line 2, column 25: the number -1e400 is too large"},
        {R"({ "joystick": {} })", "joystick", "unknown key"},
        {R"({ "gamepad": { "buttons": { "fire": ["A"] } } })", "gamepad/buttons/fire", "'A'"},
        {R"({ "gamepad": { "axes": { "Walk": { "stick": "middle" } } } })", "gamepad/axes/Walk/stick", "not a stick"},
        {R"({ "gamepad": { "axes": { "Walk": { "scale": -1 } } } })", "gamepad/axes/Walk", "needs a stick"},
        {R"({ "keyboard": { "buttons": { "fire": ["Spce"] } } })", "keyboard/buttons/fire", "'Spce'"},
        {R"({ "keyboard": { "buttons": { "fire": [] } } })", "keyboard/buttons/fire", "a list of keys"},
        {R"({ "keyboard": { "buttons": { "fire": "Space" } } })", "keyboard/buttons/fire", "a list of keys"},
        {R"({ "keyboard": { "axes": { "Walk": {} } } })", "keyboard/axes/Walk", "negative or positive"},
        {R"({ "keyboard": { "axes": { "Walk": { "up": ["W"] } } } })", "keyboard/axes/Walk/up", "unknown key"},
        {R"({ "mouse": { "buttons": { "fire": ["Back"] } } })", "mouse/buttons/fire", "'Back'"},
        {R"({ "mouse": { "axes": { "X": { "motion": "sideways" } } } })", "mouse/axes/X/motion", "not a motion"},
        {R"({ "mouse": { "axes": { "X": { "scale": 2 } } } })", "mouse/axes/X", "needs a motion"},
        {R"({ "touch": { "buttons": [ { "name": "use", "anchor": [0, 0] } ] } })", "touch/buttons/0", "'size'"},
        {R"({ "touch": { "buttons": [ { "name": "a", "anchor": [0, 0], "size": [1, 1] },
                                      { "name": "a", "anchor": [0, 0], "size": [1, 1] } ] } })",
         "touch/buttons/1/name", "twice"},
        {R"({ "touch": { "axes": [ { "control": "wheel", "x": "X", "y": "Y", "anchor": [0, 0], "size": [1, 1] } ] } })",
         "touch/axes/0/control", "not a control"},
        {R"({ "touch": { "axes": [ { "control": "joystick", "x": "X", "y": "Y", "anchor": [0], "size": [1, 1] } ] } })",
         "touch/axes/0/anchor", "[x, y]"},
    };
    for (const auto& c : cases) {
        try {
            // Parsing must throw to reach the checks below. If it returns, the next line records a
            // failure and the loop goes on to the next case; an exception of another type would
            // leave the loop and end the test.
            InputBindings::parse(c.json, "bindings.json");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const InputBindingsError& e) {
            EXPECT_EQ(e.file(), "bindings.json");
            EXPECT_EQ(e.place(), c.place) << c.json;
            // Looks for the piece anywhere in the message, so the wording around it may change
            // without breaking the case.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(InputBindings, ReadsTheGamepadSection) {
    const InputBindings b = InputBindings::parse(R"({ "gamepad": {
        "buttons": { "fire": ["righttrigger", "a"], "jump": ["y"] },
        "axes": { "Walk": { "stick": "lefty", "scale": -1 }, "Turn": { "stick": "rightx" } } } })",
                                                 "bindings.json");
    // The list keeps the order of the file.
    EXPECT_EQ(b.gamepadButtons().at("fire"), (std::vector<std::string>{"righttrigger", "a"}));
    EXPECT_EQ(b.gamepadAxes().at("Walk").stick, "lefty");
    // A negative scale is accepted and kept, which lets a binding flip a stick's direction.
    EXPECT_FLOAT_EQ(b.gamepadAxes().at("Walk").scale, -1.0f);
    EXPECT_FLOAT_EQ(b.gamepadAxes().at("Turn").scale, 1.0f) << "the scale defaults to 1";
    EXPECT_TRUE(b.bindsButton("jump"));
    EXPECT_TRUE(b.bindsAxis("Turn"));
    // A section that the file leaves out reads as an empty table, not as a mistake.
    EXPECT_TRUE(b.keyButtons().empty());
}

// Covers load, which reads from disk, where the tests above hand their text straight to parse.
TEST(InputBindings, AMissingFileIsNamed) {
    try {
        InputBindings::load("/nonexistent/bindings.json");
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const InputBindingsError& e) {
        // Compares the whole message: with no place to name, the reason follows the file directly.
        EXPECT_EQ(std::string(e.what()), "/nonexistent/bindings.json: cannot be read");
    }
}

} // namespace
} // namespace bl
