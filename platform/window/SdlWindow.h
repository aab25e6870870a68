#pragma once
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace bl {

class Screen;

struct WindowOptions {
    std::string title = "Byte Lounge";
    int width = 1280, height = 720;
    bool vsync = true, fullScreen = false, hidden = false;

    // A hidden window of that size drawing as fast as it can: for screenshots, tests and benchmarks.
    static WindowOptions offscreen(int width, int height) {
        WindowOptions o;
        o.width = width;
        o.height = height;
        o.hidden = true;
        o.vsync = false;
        return o;
    }
};

// The game's window with an OpenGL 3.3 core context made current on the calling thread. Owns SDL's
// video subsystem for its lifetime.
class SdlWindow {
public:
    // Null when no window can be made (no display, no GL 3.3); `whyNot` then says why.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* whyNot);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }

    // Drawable size in pixels.
    int width() const;
    int height() const;

    // Applies the resolution and full-screen flag the game asked of the Screen service when they
    // differ from what was applied last; the first call also reports the display's modes to Screen.
    // A size larger than the display, or a full-screen switch the system refuses, is not applied: the
    // Screen is told (Screen::refuse) and keeps the mode in force.
    void apply(Screen& screen);
    // The person resized the window (or the window manager did): the game's Screen takes the new size
    // so that apply() does not push the old one back.
    void noteResized(Screen& screen, int width, int height);
    void swap();
    // Makes this window's GL context the current one of the calling thread.
    void makeCurrent();
    // Starts a frame: the window's own framebuffer, its whole size, cleared to black.
    void clear();
    // The back buffer as RGBA, top row first, width() x height(), once all drawing has finished.
    std::vector<unsigned char> readPixels() const;

    // A steady clock in seconds, and a pause, for pacing frames.
    static double seconds();
    static void sleep(double seconds);

private:
    // Only open() makes windows: outside code cannot name the key the constructor asks for.
    struct Key {
        explicit Key() = default;
    };

public:
    SdlWindow(Key, SDL_Window* window, void* context);

private:
    bool fitsDisplay(int width, int height) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool modesReported_ = false;
    int appliedWidth_ = 0, appliedHeight_ = 0;
    bool appliedFullScreen_ = false;
};

} // namespace bl
