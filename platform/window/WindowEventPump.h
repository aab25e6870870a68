#pragma once

namespace bl {

class ImGuiCanvas;
class Screen;
class SdlInput;
class SdlWindow;

// Takes every event waiting for the window: each goes to the interface first and, when the interface
// does not take it, to the game's input; resizes reach the Screen service. What the window face itself
// must know of them comes back as a summary.
class WindowEventPump {
public:
    struct Summary {
        bool closed = false;        // the window was closed or the program asked to quit
        bool escapePressed = false;
        bool clicked = false;       // a mouse button went down in the window
        bool focusLost = false;
    };

    static Summary poll(SdlWindow& window, ImGuiCanvas& canvas, SdlInput& input, Screen& screen);
};

} // namespace bl
