// Drawing the interface of the busiest screen the game has: the player seated at the computer with every
// desktop window open, 200 mails and 200 order messages listed, in a hidden 1280x720 window. Each
// iteration steps the game one frame (not timed, so the widgets' rects are laid out afresh as in play),
// then times ImGuiCanvas::draw and the GL work it queues (glFinish). Run by hand under a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bench_UiDrawBench
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "desktop/ComputerController.h"
#include "desktop/MailManager.h"
#include "desktop/MessageManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/TypeInfo.h"
#include "platform/Value.h"
#include "platform/Widget.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

const char* const kOpenHandlers[] = {
    "ZamazonButton", "icDesignButton", "icDesignWALLOPENBUTTON", "icDesignFLOOROPEN", "CeilingOPEN", "OpenICstore",
    "BillOpen", "OpenComputerPanel", "MyStoreOpen", "CoinExchangeOpen", "KitchenOpen", "PriceOpen", "OrderOpen",
    "WorkersOpen", "GamesOpen", "WallpaperOpen", "ScratchOpen", "SellItemOpen", "DeepOpen", "TutorialOpen", "CaseOpen",
    "ShopPanelOpen", "MessageOpen", "MailOpen", "ButtonCHAIR"};

// The game scene seated at the computer, every desktop window open, 200 mails and 200 orders listed.
// Empty `why` when it is ready.
std::unique_ptr<Engine> busyDesktop(std::string& why) {
    EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    auto engine = makeGameEngine(std::move(config));
    engine->prefs().setString(PrefKeys::language, "english");
    engine->scenes().loadNow(1);
    engine->step(kFrame);
    Scene& scene = *engine->scene();
    auto* desk = scene.findComponent<ComputerController>();
    if (!desk || !MailManager::Instance || !MessageManager::Instance) {
        why = "the game scene has no computer, mail or message manager";
        return engine;
    }
    // The desktop shows through the computer's camera, as when the player sits there.
    for (const auto& o : scene.objects())
        if (o->path() == "Cafe/CafeComputer/ComputerCamera") o->setActive(true);
    if (GameObject* black = scene.find("Desktop/BlackBg")) black->setActive(false);
    const TypeInfo& type = ComputerController::staticType();
    for (const char* handler : kOpenHandlers) {
        Value result;
        if (const std::string error = type.operation(handler)->call(*desk, {}, result); !error.empty()) {
            why = std::string(handler) + ": " + error;
            return engine;
        }
    }
    for (int i = 0; i < 200; ++i) {
        MailManager::Instance->GenerateMessage("Sender " + std::to_string(i), "Mail number " + std::to_string(i));
        MessageManager::Instance->GenerateMessage("Table " + std::to_string(i % 12), "One cola please", "cola", nullptr);
    }
    for (int i = 0; i < 3; ++i) engine->step(kFrame);
    return engine;
}

void BM_DrawBusyDesktopInterface(benchmark::State& state) {
    std::string why;
    auto engine = busyDesktop(why);
    if (!why.empty()) {
        state.SkipWithError(("the desktop could not be set up: " + why).c_str());
        return;
    }
    auto window = SdlWindow::open(WindowOptions::offscreen(1280, 720), &why);
    if (!window) {
        state.SkipWithError(("no window: " + why + "; run under a display, e.g. xvfb-run -a").c_str());
        return;
    }
    ImGuiCanvas canvas(*window, *engine, false);
    const int w = window->width(), h = window->height();
    std::size_t widgets = 0;
    double building = 0, finishing = 0; // seconds: until draw returns (our code, ImGui's lists), then glFinish
    for (auto _ : state) {
        engine->step(kFrame);
        glViewport(0, 0, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish(); // the clear is not the interface's cost
        const auto start = std::chrono::steady_clock::now();
        canvas.draw(*engine->scene(), w, h);
        const auto drawn = std::chrono::steady_clock::now();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        building += std::chrono::duration<double>(drawn - start).count();
        finishing += std::chrono::duration<double>(end - drawn).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        window->swap();
    }
    widgets = Widget::drawOrder(*engine->scene()).size();
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["draw_ms"] = benchmark::Counter(building * 1000, benchmark::Counter::kAvgIterations);
    state.counters["finish_ms"] = benchmark::Counter(finishing * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawBusyDesktopInterface)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
