/*
 * Turns a JSON text into lookup tables that say which keys, mouse and gamepad inputs and touch
 * controls drive each named button or axis. load reads the file and hands its text to parse, which
 * walks the four device sections and checks each value through a Reader before storing it. The
 * Reader carries the file name and each check is given its place in the document, so an error says
 * where it lies. The first fault throws, and since the tables are filled in a local object, no
 * half-read bindings reach the caller.
 */
#include "platform/input/InputBindings.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/scene/JsonFile.h"
#include "platform/input/InputBindingsError.h"

namespace bl {
namespace {

using Json = nlohmann::json;

// Reads one file, throwing with the file's name and the place in it.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Marked noreturn because callers depend on it: parse ends its catch block with this call and
    // has no return after it.
    [[noreturn]] void fail(const std::string& place, const std::string& message) const {
        throw InputBindingsError(file_, place, message);
    }

    // Refuses unknown keys, so a misspelt one is reported instead of being silently ignored:
    // "axis" under "keyboard" fails at keyboard/axis with "expected buttons, axes". Hands back the
    // same element, not a copy, so the result is good only while the parsed document lives.
    const Json& object(const Json& j, const std::string& place, std::initializer_list<std::string_view> allowed) const {
        if (!j.is_object()) fail(place, "expected an object, found " + std::string(j.type_name()));
        for (const auto& [key, value] : j.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                std::string list;
                for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
                fail(join(place, key), "unknown key (expected " + list + ")");
            }
        }
        return j;
    }

    // An object whose keys are names of the caller's choosing.
    void map(const Json& j, const std::string& place) const {
        // The keys are button or axis names, so they go unchecked. The type test matters because
        // the callers use items(), which would also walk an array, with indexes for keys.
        if (!j.is_object()) fail(place, "expected an object of names, found " + std::string(j.type_name()));
    }

    std::string string(const Json& j, const std::string& place) const {
        if (!j.is_string()) fail(place, "expected a string, found " + std::string(j.type_name()));
        return j.get<std::string>();
    }

    float number(const Json& j, const std::string& place) const {
        if (!j.is_number()) fail(place, "expected a number, found " + std::string(j.type_name()));
        return j.get<float>();
    }

    Vec3 pair(const Json& j, const std::string& place) const {
        // The size is tested before the elements are indexed, since the library does not check the
        // bounds of a const array.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            fail(place, "expected [x, y]");
        return {j[0].get<float>(), j[1].get<float>(), 0};
    }

    // A list of names, each checked by `valid`.
    template <class Valid>
    std::vector<std::string> names(const Json& j, const std::string& place, Valid valid, const char* what) const {
        // An empty list is refused, so a list that comes back always has an entry; the keyboard
        // axis check in parse relies on this.
        if (!j.is_array() || j.empty()) fail(place, std::string("expected a list of ") + what);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string n = string(j[i], place);
            if (!valid(n)) fail(place, "'" + n + "' is not one of the " + std::string(what) + " a binding may name");
            out.push_back(std::move(n));
        }
        return out;
    }

    static std::string join(const std::string& place, const std::string& key) {
        // The root's place is empty; without this case a top-level key would be shown with a
        // leading slash.
        return place.empty() ? key : place + "/" + key;
    }

private:
    std::string file_;
};

bool isMouseButton(std::string_view n) { return n == "Left" || n == "Right" || n == "Middle"; }

} // namespace

// Names are matched exactly, case included. The array holds C strings, but comparing them with a
// string_view compares text, not pointers. The two triggers are also in the stick list, so each
// can serve as a button or as an axis.
bool InputBindings::isGamepadButton(std::string_view name) {
    static constexpr std::array names{"a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick",
                                      "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright",
                                      "lefttrigger", "righttrigger"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool InputBindings::isGamepadStick(std::string_view name) {
    static constexpr std::array names{"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Accepts four forms: a listed name, a single capital letter or digit, "Keypad " with one digit,
// and F1 to F12. Case and spaces must match exactly, so "a" and "space" are refused.
bool InputBindings::isKey(std::string_view name) {
    static constexpr std::array named{
        "Space", "Return", "Escape", "Backspace", "Tab", "Left Ctrl", "Right Ctrl", "Left Shift", "Right Shift",
        "Left Alt", "Right Alt", "Left", "Right", "Up", "Down", "PageUp", "PageDown", "Home", "End", "Insert",
        "Delete", "Keypad Enter", "Keypad +", "Keypad -", "Keypad *", "Keypad /", "Keypad .", ",", ".", "-", "=",
        "/", ";", "'", "[", "]", "\\", "`"};
    if (std::find(named.begin(), named.end(), name) != named.end()) return true;
    // A lone F ends here as a letter and never reaches the function key test.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
    if (name.size() == 8 && name.substr(0, 7) == "Keypad " && name[7] >= '0' && name[7] <= '9') return true;
    // The length limit leaves at most two digits, so stoi cannot overflow, and at least one, so
    // digits[0] exists. F5 gives 5 and passes, F13 gives 13 and fails, and F05 is stopped by its
    // leading zero.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        const std::string digits(name.substr(1));
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) && digits[0] != '0') {
            const int n = std::stoi(digits);
            return n >= 1 && n <= 12;
        }
    }
    return false;
}

InputBindings InputBindings::load(const std::filesystem::path& file) {
    const auto text = JsonFile::readText(file);
    if (!text) throw InputBindingsError(file.string(), {}, "cannot be read");
    return parse(*text, file.string());
}

InputBindings InputBindings::parse(std::string_view json, const std::string& fileName) {
    Reader r(fileName);
    Json root;
    if (std::string fault = JsonFile::parse(json, root); !fault.empty()) r.fail({}, "broken JSON: " + fault);
    // The walk checks each value before it reads it; what the library still refuses is the file's fault too.
    try {
        // The result is not needed; the call makes sure root is an object with known sections
        // before contains and operator[] are used on it.
        r.object(root, {}, {"keyboard", "mouse", "touch", "gamepad"});
        InputBindings b;
        auto isKeyName = [](const std::string& n) { return isKey(n); };
        auto isMouse = [](const std::string& n) { return isMouseButton(n); };

        // Each section may be left out, and its tables then stay empty. root is not const, so
        // reading an absent key with operator[] would add a null entry; contains guards against
        // that.
        if (root.contains("keyboard")) {
            const Json& kb = r.object(root["keyboard"], "keyboard", {"buttons", "axes"});
            // kb is const, and on a const object operator[] requires the key to exist, so contains
            // must come first here and in the other sections.
            if (kb.contains("buttons")) {
                r.map(kb["buttons"], "keyboard/buttons");
                for (const auto& [name, keys] : kb["buttons"].items())
                    b.keyButtons_[name] = r.names(keys, "keyboard/buttons/" + name, isKeyName, "keys");
            }
            if (kb.contains("axes")) {
                r.map(kb["axes"], "keyboard/axes");
                for (const auto& [name, axis] : kb["axes"].items()) {
                    const std::string place = "keyboard/axes/" + name;
                    r.object(axis, place, {"negative", "positive"});
                    KeyAxis a;
                    if (axis.contains("negative")) a.negative = r.names(axis["negative"], place + "/negative", isKeyName, "keys");
                    if (axis.contains("positive")) a.positive = r.names(axis["positive"], place + "/positive", isKeyName, "keys");
                    // Either side alone is enough: only "positive": ["W"] passes. Since names
                    // refuses empty lists, both are empty only when neither key was given.
                    if (a.negative.empty() && a.positive.empty()) r.fail(place, "an axis needs negative or positive keys");
                    b.keyAxes_[name] = std::move(a);
                }
            }
        }

        if (root.contains("mouse")) {
            const Json& mouse = r.object(root["mouse"], "mouse", {"buttons", "axes"});
            if (mouse.contains("buttons")) {
                r.map(mouse["buttons"], "mouse/buttons");
                for (const auto& [name, buttons] : mouse["buttons"].items())
                    b.mouseButtons_[name] = r.names(buttons, "mouse/buttons/" + name, isMouse, "mouse buttons");
            }
            if (mouse.contains("axes")) {
                r.map(mouse["axes"], "mouse/axes");
                for (const auto& [name, axis] : mouse["axes"].items()) {
                    const std::string place = "mouse/axes/" + name;
                    r.object(axis, place, {"motion", "scale"});
                    if (!axis.contains("motion")) r.fail(place, "needs a motion (x, y or wheel)");
                    const std::string motion = r.string(axis["motion"], place + "/motion");
                    MouseAxis a;
                    if (motion == "x") a.motion = MouseMotion::X;
                    else if (motion == "y") a.motion = MouseMotion::Y;
                    else if (motion == "wheel") a.motion = MouseMotion::Wheel;
                    else r.fail(place + "/motion", "'" + motion + "' is not a motion (x, y or wheel)");
                    if (axis.contains("scale")) a.scale = r.number(axis["scale"], place + "/scale");
                    b.mouseAxes_[name] = a;
                }
            }
        }

        if (root.contains("gamepad")) {
            const Json& pad = r.object(root["gamepad"], "gamepad", {"buttons", "axes"});
            if (pad.contains("buttons")) {
                r.map(pad["buttons"], "gamepad/buttons");
                auto isPadButton = [](const std::string& n) { return isGamepadButton(n); };
                for (const auto& [name, buttons] : pad["buttons"].items())
                    b.gamepadButtons_[name] = r.names(buttons, "gamepad/buttons/" + name, isPadButton, "gamepad buttons");
            }
            if (pad.contains("axes")) {
                r.map(pad["axes"], "gamepad/axes");
                for (const auto& [name, axis] : pad["axes"].items()) {
                    const std::string place = "gamepad/axes/" + name;
                    r.object(axis, place, {"stick", "scale"});
                    if (!axis.contains("stick")) r.fail(place, "needs a stick (leftx, lefty, rightx, righty, lefttrigger or righttrigger)");
                    GamepadAxis a;
                    a.stick = r.string(axis["stick"], place + "/stick");
                    if (!isGamepadStick(a.stick)) r.fail(place + "/stick", "'" + a.stick + "' is not a stick (leftx, lefty, rightx, righty, lefttrigger or righttrigger)");
                    if (axis.contains("scale")) a.scale = r.number(axis["scale"], place + "/scale");
                    b.gamepadAxes_[name] = std::move(a);
                }
            }
        }

        if (root.contains("touch")) {
            const Json& touch = r.object(root["touch"], "touch", {"buttons", "axes"});
            if (touch.contains("buttons")) {
                // Touch buttons form a list, not an object keyed by name, so each error place uses
                // the index and repeated names have to be caught by hand.
                if (!touch["buttons"].is_array()) r.fail("touch/buttons", "expected a list of buttons");
                std::set<std::string> seen;
                for (std::size_t i = 0; i < touch["buttons"].size(); ++i) {
                    const std::string place = "touch/buttons/" + std::to_string(i);
                    const Json& t = r.object(touch["buttons"][i], place, {"name", "label", "anchor", "offset", "size"});
                    // Checked up front, as t is const and the reads below index these keys without
                    // a test. label and offset are optional and tested one by one.
                    for (const char* need : {"name", "anchor", "size"})
                        if (!t.contains(need)) r.fail(place, std::string("needs '") + need + "'");
                    TouchButton button;
                    button.name = r.string(t["name"], place + "/name");
                    // insert reports false for a name already seen, so the later entry gets the
                    // blame: a repeat in the second button fails at touch/buttons/1/name.
                    if (!seen.insert(button.name).second) r.fail(place + "/name", "'" + button.name + "' is listed twice");
                    if (t.contains("label")) button.label = r.string(t["label"], place + "/label");
                    button.anchor = r.pair(t["anchor"], place + "/anchor");
                    if (t.contains("offset")) button.offset = r.pair(t["offset"], place + "/offset");
                    button.size = r.pair(t["size"], place + "/size");
                    b.touchButtons_.push_back(std::move(button));
                }
            }
            if (touch.contains("axes")) {
                if (!touch["axes"].is_array()) r.fail("touch/axes", "expected a list of controls");
                for (std::size_t i = 0; i < touch["axes"].size(); ++i) {
                    const std::string place = "touch/axes/" + std::to_string(i);
                    const Json& t = r.object(touch["axes"][i], place, {"control", "x", "y", "anchor", "offset", "size", "scale"});
                    // One control drives two axes, so both x and y are required, while offset and
                    // scale may be absent.
                    for (const char* need : {"control", "x", "y", "anchor", "size"})
                        if (!t.contains(need)) r.fail(place, std::string("needs '") + need + "'");
                    TouchAxes axes;
                    const std::string control = r.string(t["control"], place + "/control");
                    if (control == "joystick") axes.control = TouchControl::Joystick;
                    else if (control == "lookArea") axes.control = TouchControl::LookArea;
                    else r.fail(place + "/control", "'" + control + "' is not a control (joystick or lookArea)");
                    axes.xAxis = r.string(t["x"], place + "/x");
                    axes.yAxis = r.string(t["y"], place + "/y");
                    axes.anchor = r.pair(t["anchor"], place + "/anchor");
                    if (t.contains("offset")) axes.offset = r.pair(t["offset"], place + "/offset");
                    axes.size = r.pair(t["size"], place + "/size");
                    if (t.contains("scale")) axes.scale = r.number(t["scale"], place + "/scale");
                    b.touchAxes_.push_back(std::move(axes));
                }
            }
        }
        return b;
    } catch (const Json::exception& e) {
        r.fail({}, JsonFile::parserMessage(e));
    }
}

// Searches the table backwards, from key to names, by scanning every list. One key may belong to
// several buttons: with Jump on Space and Up and Menu on Up, "Up" returns both. An unbound key
// gives an empty list.
std::vector<std::string> InputBindings::buttonsOfKey(std::string_view key) const {
    std::vector<std::string> out;
    for (const auto& [name, keys] : keyButtons_)
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) out.push_back(name);
    return out;
}

// True when at least one of the four devices binds the name. It looks names up by string_view, so
// the maps need a comparator that accepts one without building a string.
bool InputBindings::bindsButton(std::string_view name) const {
    return keyButtons_.contains(name) || mouseButtons_.contains(name) || gamepadButtons_.contains(name) ||
           hasTouchButton(name);
}

bool InputBindings::bindsAxis(std::string_view name) const {
    return keyAxes_.contains(name) || mouseAxes_.contains(name) || gamepadAxes_.contains(name) || hasTouchAxis(name);
}

bool InputBindings::hasTouchButton(std::string_view name) const {
    return std::any_of(touchButtons_.begin(), touchButtons_.end(), [&](const TouchButton& t) { return t.name == name; });
}

// Each control feeds two axes, so a name counts if it is either one: x "Turn" with y "Look"
// answers true for both.
bool InputBindings::hasTouchAxis(std::string_view name) const {
    return std::any_of(touchAxes_.begin(), touchAxes_.end(),
                       [&](const TouchAxes& t) { return t.xAxis == name || t.yAxis == name; });
}

} // namespace bl
