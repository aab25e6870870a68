#pragma once
#include <memory>
#include <string>
#include <string_view>

union SDL_Event;

namespace bl {

class Engine;
class Scene;
class SdlWindow;

// Draws the interface widgets of a scene with Dear ImGui over the rendered world, routes the
// window's pointer and keyboard events to those widgets, and shows the touch controls.
class ImGuiCanvas {
public:
    ImGuiCanvas(SdlWindow& window, Engine& engine, bool touchControls);
    ~ImGuiCanvas();
    ImGuiCanvas(const ImGuiCanvas&) = delete;
    ImGuiCanvas& operator=(const ImGuiCanvas&) = delete;

    // True when the interface took the event (a click on a widget, typing into a text input, a
    // touch on the on-screen controls); the window face then keeps it from the game's input.
    bool handle(const SDL_Event& e);
    // Draws every visible widget of the scene into the current GL framebuffer of width x height
    // pixels, then the touch controls when they are shown (in touch mode, those of no hidden
    // OnScreenControls group).
    void draw(Scene& scene, int width, int height);
    // The characters of `utf8` that the font atlas has no glyph for, in order of first appearance.
    std::u32string missingGlyphs(std::string_view utf8) const;

    bool touchControlsShown() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace bl
