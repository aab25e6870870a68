#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/PointerLock.h"
#include "platform/window/SdlWindow.h"

namespace bl {

class Engine;
class GlRenderer;
class ImGuiCanvas;
class ScaledTarget;
class SdlInput;

// The window face: draws the engine's scene in a window and feeds it the person's input.
class WindowPlay {
public:
    struct Options {
        bool touch = false;      // show the touch controls from the start
        double fpsCap = 0;       // frames per second at most; 0: vsync alone paces the loop
        long long frames = 0;    // stop after this many drawn frames; 0: until the window closes
        double frameTime = 0;    // seconds each frame steps the engine by; 0: the real time since the last
    };

    // The window must stay open for the whole life of this object; its GL context is made current.
    WindowPlay(Engine& engine, SdlWindow& window, Options options);
    ~WindowPlay();
    WindowPlay(const WindowPlay&) = delete;
    WindowPlay& operator=(const WindowPlay&) = delete;

    // Plays until the window closes, the game quits or the frame count is reached. Each frame: events
    // to the interface first, then to the game's input; one engine step of the real time since the
    // last frame; the world, then the interface; swap.
    void run();

    // Draws the current scene (world and interface) without stepping the engine, into the back buffer.
    // The world is drawn at the screen's render scale and scaled up; the interface at full size.
    void drawFrame();
    // drawFrame, then writes the back buffer as a PNG. Returns an empty string, or why it failed.
    // When a scene load is asked for and not yet made, the load is made and the picture is the
    // loading screen as it shows at the load's last stage before the new scene replaces the old.
    std::string screenshot(const std::filesystem::path& file);

    ImGuiCanvas& canvas() { return *canvas_; }

    // The longest real frame time the engine is stepped by, so a stall does not become a burst of
    // fixed steps.
    static constexpr double kMaxFrameTime = 0.1;

private:
    // A stage of a scene load: the old scene's loading screen shows the progress and is drawn, then
    // shown (or kept for the screenshot).
    void loadingFrame(float progress);

    Engine& engine_;
    SdlWindow& window_;
    Options options_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<ScaledTarget> scaled_;
    std::unique_ptr<ImGuiCanvas> canvas_;
    std::unique_ptr<SdlInput> input_;
    PointerLock pointer_;
    bool capturing_ = false;                // loading frames are kept, not shown
    std::vector<unsigned char> captured_;   // the last loading frame kept
};

} // namespace bl
