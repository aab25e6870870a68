#include "app/WindowPlay.h"

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Audio.h"
#include "platform/InputBindings.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/PngFile.h"
#include "platform/window/SdlAudio.h"
#include "platform/window/SdlInput.h"

namespace bl {
namespace {

InputBindings loadBindings(Engine& engine) {
    const auto file = engine.assetDir() / "input" / "bindings.json";
    if (engine.assetDir().empty() || !std::filesystem::exists(file)) return {};
    return InputBindings::load(file);
}

} // namespace

WindowPlay::WindowPlay(Engine& engine, SdlWindow& window, Options options)
    : engine_(engine), window_(window), options_(options) {
    SDL_GL_MakeCurrent(window_.handle(), window_.glContext());
    renderer_ = std::make_unique<GlRenderer>();
    canvas_ = std::make_unique<ImGuiCanvas>(window_, engine_, options_.touch);
    input_ = std::make_unique<SdlInput>(engine_.input(), loadBindings(engine_));
    window_.apply(engine_.screen());
}

WindowPlay::~WindowPlay() = default;

void WindowPlay::drawFrame() {
    const int w = window_.width(), h = window_.height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (Scene* scene = engine_.scene()) {
        renderer_->render(*scene, w, h);
        canvas_->draw(*scene, w, h);
    }
}

std::string WindowPlay::screenshot(const std::filesystem::path& file) {
    drawFrame();
    glFinish();
    return PngFile::write(file, window_.width(), window_.height(), window_.readPixels());
}

void WindowPlay::run() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    long long drawn = 0;
    bool open = true;
    while (open && !engine_.quitRequested()) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT ||
                (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                 e.window.windowID == SDL_GetWindowID(window_.handle()))) {
                open = false;
                continue;
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window_.noteResized(engine_.screen(), e.window.data1, e.window.data2);
            pointer_.handle(e);
            // The window event also reaches the input so that held keys let go on focus loss.
            if (!canvas_->handle(e) || e.type == SDL_WINDOWEVENT) input_->handle(e);
        }
        if (!open) break;

        input_->beginFrame();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(kMaxFrameTime, static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        engine_.step(dt);
        if (auto* sound = dynamic_cast<SdlAudio*>(&engine_.audio().backend()); sound && engine_.scene())
            sound->follow(*engine_.scene());

        window_.apply(engine_.screen());
        engine_.cursor().setLockState(pointer_.wanted(engine_));
        input_->applyCursor(engine_.cursor(), window_.handle());
        drawFrame();
        window_.swap();
        ++drawn;
        if (options_.frames > 0 && drawn >= options_.frames) break;

        if (options_.fpsCap > 0) {
            const double budget = 1.0 / options_.fpsCap;
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
}

} // namespace bl
