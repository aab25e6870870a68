#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// Named buttons and axes. Sources (the window's keyboard, mouse, touch and gamepad bindings, or the
// scenario driver headless) write at any time; beginFrame, at the start of each frame, turns what they
// wrote into this frame's state, so every reader in a frame sees the same thing. Unknown names read
// false and 0.
class Input {
public:
    // Held during this frame.
    bool button(std::string_view name) const;
    // Went down / up at the start of this frame.
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    float axis(std::string_view name) const;

    // What sources write.
    void setButton(std::string_view name, bool held);
    // Down (and held) for exactly the next frame, up at the start of the one after.
    void pressOnce(std::string_view name);
    // Holds `value` from the next frame until set again.
    void setAxis(std::string_view name, float value);

    // Applies what sources wrote since the last frame. A button changes at most once per frame, so a
    // press and release written within one frame still give one frame down and then one frame up.
    void beginFrame();

private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
        // Changes written but not yet applied, oldest first; they alternate, each the opposite of
        // the one before (the first the opposite of `held`).
        std::vector<bool> pending;
        bool latest() const { return pending.empty() ? held : pending.back(); }
    };
    struct Axis {
        float value = 0;
        float written = 0;
    };

    std::map<std::string, Button, std::less<>> buttons_;
    std::map<std::string, Axis, std::less<>> axes_;
};

} // namespace bl
