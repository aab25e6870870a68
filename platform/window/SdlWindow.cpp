#include "platform/window/SdlWindow.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

#include "platform/ui/Screen.h"

namespace bl {

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string* whyNot) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
        if (whyNot) *whyNot = what + ": " + SDL_GetError();
        return nullptr;
    };
    // With no display SDL may still fall back to a driver that draws nowhere a person sees; only a
    // desktop's own drivers count, unless SDL_VIDEODRIVER names one on purpose. A display that is
    // named but not answering yet (a virtual one just starting) gets a few more tries.
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    const char* display = SDL_getenv("DISPLAY");
    const bool displayNamed = (display && *display) || SDL_getenv("WAYLAND_DISPLAY");
    // Without WAYLAND_DISPLAY and XDG_RUNTIME_DIR no Wayland compositor can be reached, and trying
    // prints a stray line about XDG_RUNTIME_DIR: then only X11 is tried (SDL_VIDEODRIVER still wins).
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    for (int attempt = 0;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "";
        if ((forced && *forced) || name == "x11" || name == "wayland") break;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!displayNamed || attempt >= 10) {
            if (whyNot) *whyNot = "no display (the video driver would be '" + name + "')";
            return nullptr;
        }
        SDL_Delay(200);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) {
        auto r = fail("no window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return r;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        auto r = fail("no OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return r;
    }
    SDL_GL_MakeCurrent(window, context);
    // Adaptive vsync first, plain vsync when the driver lacks it.
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    auto w = std::make_unique<SdlWindow>(Key{}, window, context);
    w->appliedWidth_ = options.width;
    w->appliedHeight_ = options.height;
    w->appliedFullScreen_ = options.fullScreen;
    return w;
}

SdlWindow::SdlWindow(Key, SDL_Window* window, void* context) : window_(window), context_(context) {}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void SdlWindow::apply(Screen& screen) {
    if (!modesReported_) {
        modesReported_ = true;
        // The display's own modes, largest first, without repeats (modes differ also by refresh rate).
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        std::vector<Screen::Resolution> modes;
        for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
            SDL_DisplayMode m{};
            if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
            Screen::Resolution r{m.w, m.h};
            if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
        }
        if (!modes.empty()) screen.setResolutions(std::move(modes));
        // The game starts at the size the window was opened with.
        screen.setResolution(appliedWidth_, appliedHeight_, appliedFullScreen_);
        return;
    }
    const Screen::Resolution kept{appliedWidth_, appliedHeight_};
    const bool keptFullScreen = appliedFullScreen_;
    const bool wantSize = screen.width() != appliedWidth_ || screen.height() != appliedHeight_;
    const bool wantFull = screen.fullScreen() != appliedFullScreen_;
    if (!wantSize && !wantFull) return;
    // A size the display cannot hold, or a flag the window manager refuses, keeps the mode in force.
    if (wantSize && !fitsDisplay(screen.width(), screen.height())) {
        screen.refuse(kept, keptFullScreen);
        return;
    }
    if (wantFull) {
        if (SDL_SetWindowFullscreen(window_, screen.fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            screen.refuse(kept, keptFullScreen);
            return;
        }
        appliedFullScreen_ = screen.fullScreen();
    }
    if (wantSize) {
        SDL_SetWindowSize(window_, screen.width(), screen.height());
        appliedWidth_ = screen.width();
        appliedHeight_ = screen.height();
    }
}

bool SdlWindow::fitsDisplay(int width, int height) const {
    if (width <= 0 || height <= 0) return false;
    SDL_Rect bounds{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDisplayBounds(display, &bounds) != 0) return true; // nothing known: let SDL try
    return width <= bounds.w && height <= bounds.h;
}

void SdlWindow::noteResized(Screen& screen, int width, int height) {
    appliedWidth_ = width;
    appliedHeight_ = height;
    screen.setResolution(width, height, appliedFullScreen_);
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void SdlWindow::clear() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width(), height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

double SdlWindow::seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::sleep(double seconds) {
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

std::vector<unsigned char> SdlWindow::readPixels() const {
    const int w = width(), h = height();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
    if (pixels.empty()) return pixels;
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's first row is the bottom one.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<unsigned char> tmp(row);
    for (int y = 0; y < h / 2; ++y) {
        unsigned char* a = pixels.data() + row * y;
        unsigned char* b = pixels.data() + row * (h - 1 - y);
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return pixels;
}

} // namespace bl
