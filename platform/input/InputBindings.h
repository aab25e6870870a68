#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Vec3.h"

namespace bl {

// Which keys, mouse buttons, mouse motions and on-screen controls feed the input's named buttons and
// axes. Read from a JSON file; the window face applies it, headless nothing reads the devices.
//
//   { "keyboard": { "buttons": { "hand": ["E"], "jump": ["Space"] },
//                   "axes": { "Horizontal": { "negative": ["A", "Left"], "positive": ["D", "Right"] } } },
//     "mouse":    { "buttons": { "pointer": ["Left"] },
//                   "axes": { "MX": { "motion": "x", "scale": 0.2 } } },
//     "touch":    { "buttons": [ { "name": "hand", "label": "E", "anchor": [1, 0], "offset": [-120, 300],
//                                  "size": [110, 110] } ],
//                   "axes": [ { "control": "joystick", "x": "Horizontal", "y": "Vertical",
//                               "anchor": [0.12, 0.2], "size": [260, 260] },
//                             { "control": "lookArea", "x": "MX", "y": "MY", "anchor": [0.7, 0.5],
//                               "size": [900, 720], "scale": 0.1 } ] },
//     "gamepad":  { "buttons": { "hand": ["a"], "jump": ["y"] },
//                   "axes": { "Horizontal": { "stick": "leftx" }, "Vertical": { "stick": "lefty", "scale": -1 } } } }
//
// Key names are the window library's ("E", "Space", "Left Ctrl", "Keypad 8", "PageUp", ...); mouse
// buttons are "Left", "Right" and "Middle"; motions "x" (right), "y" (up) and "wheel". One key may feed
// several names and one name may have several keys. Anchors are fractions of the screen from its bottom
// left; offsets (y up, default 0) and sizes are pixels of the reference screen, scaled as TouchLayout
// says: a control anchored to a corner keeps its distance to that corner on every screen shape. Gamepad buttons and sticks use the window library's
// controller names ("a", "b", "x", "y", "back", "start", "leftshoulder", "dpup", ..., and the triggers
// "lefttrigger" / "righttrigger", which count as held past half way); sticks are "leftx", "lefty",
// "rightx", "righty" and the triggers, -1..1 with y down, times the scale. Every section is optional;
// unknown keys are mistakes.
class InputBindings {
public:
    enum class MouseMotion { X, Y, Wheel };
    enum class TouchControl { Joystick, LookArea };

    struct KeyAxis {
        std::vector<std::string> negative;
        std::vector<std::string> positive;
    };
    struct MouseAxis {
        MouseMotion motion = MouseMotion::X;
        float scale = 1;
    };
    struct GamepadAxis {
        std::string stick;
        float scale = 1;
    };
    struct TouchButton {
        std::string name;
        std::string label;
        Vec3 anchor{};
        Vec3 offset{};
        Vec3 size{};
    };
    struct TouchAxes {
        TouchControl control = TouchControl::Joystick;
        std::string xAxis;
        std::string yAxis;
        Vec3 anchor{};
        Vec3 offset{};
        Vec3 size{};
        float scale = 1;
    };

    // Throws InputBindingsError naming the file and the place of the first mistake.
    static InputBindings load(const std::filesystem::path& file);
    static InputBindings parse(std::string_view json, const std::string& fileName);

    // Button name -> the keys / mouse buttons that hold it.
    const std::map<std::string, std::vector<std::string>, std::less<>>& keyButtons() const { return keyButtons_; }
    const std::map<std::string, std::vector<std::string>, std::less<>>& mouseButtons() const { return mouseButtons_; }
    const std::map<std::string, KeyAxis, std::less<>>& keyAxes() const { return keyAxes_; }
    const std::map<std::string, MouseAxis, std::less<>>& mouseAxes() const { return mouseAxes_; }
    const std::map<std::string, std::vector<std::string>, std::less<>>& gamepadButtons() const { return gamepadButtons_; }
    const std::map<std::string, GamepadAxis, std::less<>>& gamepadAxes() const { return gamepadAxes_; }
    const std::vector<TouchButton>& touchButtons() const { return touchButtons_; }
    const std::vector<TouchAxes>& touchAxes() const { return touchAxes_; }

    // The button names a key feeds, in name order.
    std::vector<std::string> buttonsOfKey(std::string_view key) const;
    // Whether any source feeds the name.
    bool bindsButton(std::string_view name) const;
    bool bindsAxis(std::string_view name) const;
    bool hasTouchButton(std::string_view name) const;
    bool hasTouchAxis(std::string_view name) const;

    // The key names a bindings file may use.
    static bool isKey(std::string_view name);
    // The gamepad button and stick names a bindings file may use.
    static bool isGamepadButton(std::string_view name);
    static bool isGamepadStick(std::string_view name);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> keyButtons_;
    std::map<std::string, std::vector<std::string>, std::less<>> mouseButtons_;
    std::map<std::string, KeyAxis, std::less<>> keyAxes_;
    std::map<std::string, MouseAxis, std::less<>> mouseAxes_;
    std::map<std::string, std::vector<std::string>, std::less<>> gamepadButtons_;
    std::map<std::string, GamepadAxis, std::less<>> gamepadAxes_;
    std::vector<TouchButton> touchButtons_;
    std::vector<TouchAxes> touchAxes_;
};

} // namespace bl
