/*
 * Runs the engine in a window. The constructor builds the renderer, canvas and input on the
 * window's GL context, and run then repeats events, engine step, drawing and swap. Scene loads
 * happen inside engine calls, so their progress arrives through a listener that draws loading
 * frames from within the call. screenshot uses the same path, with capturing_ telling loadingFrame
 * to keep the pixels in captured_ and not swap.
 */
#include "app/WindowPlay.h"

#include <algorithm>

#include "frontend/LoadingSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/audio/Audio.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/Screen.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/PngFile.h"
#include "platform/window/ScaledTarget.h"
#include "platform/window/SdlAudio.h"
#include "platform/window/SdlInput.h"
#include "platform/window/WindowEventPump.h"

namespace bl {
namespace {

// Without an asset folder or a bindings file the result is a default InputBindings, so the window
// can still open; a file that exists goes through the loader.
InputBindings loadBindings(Engine& engine) {
    const auto file = engine.assetDir() / "input" / "bindings.json";
    if (engine.assetDir().empty() || !std::filesystem::exists(file)) return {};
    return InputBindings::load(file);
}

} // namespace

WindowPlay::WindowPlay(Engine& engine, SdlWindow& window, Options options)
    : engine_(engine), window_(window), options_(options) {
    // Comes first because the objects built below use the GL context.
    window_.makeCurrent();
    renderer_ = std::make_unique<GlRenderer>();
    scaled_ = std::make_unique<ScaledTarget>();
    if (!engine_.assetDir().empty()) renderer_->setTextureDirectory((engine_.assetDir() / "textures").string());
    canvas_ = std::make_unique<ImGuiCanvas>(window_, engine_, options_.touch);
    canvas_->prepareThumbnails(); // the item pictures, read from the cache or drawn once now
    renderer_->setPictureSource([this](std::string_view name, int& w, int& h) { return canvas_->preparedPicture(name, w, h); });
    input_ = std::make_unique<SdlInput>(engine_.input(), loadBindings(engine_));
    window_.apply(engine_.screen());
    engine_.scenes().setProgressListener([this](float progress) { loadingFrame(progress); });
}

// The listener holds this, and the engine is only borrowed and may live on; clearing it keeps a
// later load from calling into a destroyed object.
WindowPlay::~WindowPlay() { engine_.scenes().setProgressListener({}); }

void WindowPlay::loadingFrame(float progress) {
    // At 1 the new scene has replaced the old: its first frame follows in the loop.
    if (progress >= 1) return;
    Scene* scene = engine_.scene();
    if (!scene) return;
    // Looked up at each stage, as the scene shown may differ from load to load. A scene without a
    // loading system draws nothing here.
    LoadingSystem* loading = scene->findComponent<LoadingSystem>();
    if (!loading) return;
    loading->ShowProgress(progress);
    drawFrame();
    if (capturing_) captured_ = window_.readPixels();
    else window_.swap();
}

void WindowPlay::drawFrame() {
    const int w = window_.width(), h = window_.height();
    window_.clear();
    if (Scene* scene = engine_.scene()) {
        const float scale = engine_.screen().renderScale();
        ScaledTarget::Size world{w, h};
        // At a scale of 1 or more, or when begin declines, the world is drawn straight to the
        // window at full size.
        if (scale < 1 && scaled_->begin(w, h, scale, &world)) {
            renderer_->render(*scene, world.width, world.height);
            scaled_->end();
        } else {
            renderer_->render(*scene, w, h);
        }
        // Drawn after the scaled target has ended, so the interface keeps full resolution and lies
        // over the world.
        canvas_->draw(*scene, w, h);
    }
}

std::string WindowPlay::screenshot(const std::filesystem::path& file) {
    if (engine_.scenes().loading()) {
        capturing_ = true;
        captured_.clear();
        // Clears capturing_ on every way out, even if update throws; left set, later loading
        // frames would never reach the window.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{capturing_};
        // Makes the pending load, which calls loadingFrame; each stage overwrites captured_, so
        // the last one remains. If no stage drew, the code below pictures the current scene.
        engine_.scenes().update();
        if (!captured_.empty()) return PngFile::write(file, window_.width(), window_.height(), captured_);
    }
    drawFrame();
    return PngFile::write(file, window_.width(), window_.height(), window_.readPixels());
}

void WindowPlay::run() {
    double last = SdlWindow::seconds();
    long long drawn = 0;
    while (!engine_.quitRequested()) {
        const double frameStart = SdlWindow::seconds();
        const WindowEventPump::Summary events = WindowEventPump::poll(window_, *canvas_, *input_, engine_.screen());
        if (events.closed) break;
        pointer_.note(events);

        input_->beginFrame();
        const double now = SdlWindow::seconds();
        // After a stall of 0.5 s the engine steps by 0.1 s, and as last moves to now the other 0.4
        // s are dropped. A set frameTime is used as given, without the limit.
        const double dt = options_.frameTime > 0 ? options_.frameTime : std::min(kMaxFrameTime, now - last);
        last = now;
        engine_.step(dt);
        // Only the SDL backend follows the scene; with any other the cast gives null and this is
        // skipped.
        if (auto* sound = dynamic_cast<SdlAudio*>(&engine_.audio().backend()); sound && engine_.scene())
            sound->follow(*engine_.scene());

        // Applied after the step, so screen and cursor changes made by the game in this frame take
        // effect before it is drawn.
        window_.apply(engine_.screen());
        engine_.cursor().setLockState(pointer_.wanted(engine_));
        input_->applyCursor(engine_.cursor(), window_.handle());
        drawFrame();
        window_.swap();
        ++drawn;
        if (options_.frames > 0 && drawn >= options_.frames) break;

        // Sleeps for what is left of the frame: at a cap of 50, a frame that took 0.005 s waits
        // another 0.015 s.
        if (options_.fpsCap > 0) SdlWindow::sleep(1.0 / options_.fpsCap - (SdlWindow::seconds() - frameStart));
    }
}

} // namespace bl
