#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // Reads (or draws, on a first run) the pictures of every template the shipped files show as a
    // "template:NAME" sprite, from the thumbnail cache folder; otherwise each is made when first drawn.
    void prepareThumbnails();
    // For the world's materials: the prepared picture of a "template:NAME" texture, laid on a light
    // ground (RGBA, top row first), without drawing anything now; empty for any other name.
    std::vector<unsigned char> preparedPicture(std::string_view name, int& width, int& height) const;
    // The characters of `utf8` that the font atlas has no glyph for, in order of first appearance.
    // Characters drawn or typed are added to the atlas before the frame that shows them; those the
    // font lacks stay missing and show as a box.
    std::u32string missingGlyphs(std::string_view utf8) const;

    bool touchControlsShown() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace bl
