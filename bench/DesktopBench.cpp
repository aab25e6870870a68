// The game scene with the player seated at the computer, every desktop window open, 200 mails and 200
// order messages listed: one engine frame, and the layout of everything the desktop shows (the rects
// the window face asks for each frame).
#include <benchmark/benchmark.h>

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
#include "platform/Widget.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

const char* const kOpenHandlers[] = {
    "ZamazonButton", "icDesignButton", "icDesignWALLOPENBUTTON", "icDesignFLOOROPEN", "CeilingOPEN", "OpenICstore",
    "BillOpen", "OpenComputerPanel", "MyStoreOpen", "CoinExchangeOpen", "KitchenOpen", "PriceOpen", "OrderOpen",
    "WorkersOpen", "GamesOpen", "WallpaperOpen", "ScratchOpen", "SellItemOpen", "DeepOpen", "TutorialOpen", "CaseOpen",
    "ShopPanelOpen", "MessageOpen", "MailOpen", "ButtonCHAIR"};

struct BusyDesktop {
    std::unique_ptr<Engine> engine;
    bool ready = false;

    BusyDesktop() {
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        engine = makeGameEngine(std::move(config));
        engine->prefs().setString(PrefKeys::language, "english");
        engine->scenes().loadNow(1);
        engine->step(kFrame);
        Scene& scene = *engine->scene();
        auto* desk = scene.findComponent<ComputerController>();
        if (!desk || !MailManager::Instance || !MessageManager::Instance) return;
        // The desktop shows through the computer's camera, as when the player sits there.
        if (GameObject* camera = findCamera(scene)) camera->setActive(true);
        if (GameObject* black = scene.find("Desktop/BlackBg")) black->setActive(false);
        const TypeInfo& type = ComputerController::staticType();
        for (const char* handler : kOpenHandlers) {
            Value result;
            if (!type.operation(handler)->call(*desk, {}, result).empty()) return;
        }
        for (int i = 0; i < 200; ++i) {
            MailManager::Instance->GenerateMessage("Sender " + std::to_string(i), "Mail number " + std::to_string(i));
            MessageManager::Instance->GenerateMessage("Table " + std::to_string(i % 12), "One cola please", "cola", nullptr);
        }
        for (int i = 0; i < 3; ++i) engine->step(kFrame);
        ready = true;
    }

    static GameObject* findCamera(Scene& scene) {
        for (const auto& o : scene.objects())
            if (o->path() == "Cafe/CafeComputer/ComputerCamera") return o.get();
        return nullptr;
    }
};

void BM_DesktopFrame(benchmark::State& state) {
    BusyDesktop desk;
    if (!desk.ready) {
        state.SkipWithError("the desktop could not be set up");
        return;
    }
    for (auto _ : state) desk.engine->step(kFrame);
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DesktopLayout(benchmark::State& state) {
    BusyDesktop desk;
    if (!desk.ready) {
        state.SkipWithError("the desktop could not be set up");
        return;
    }
    std::size_t widgets = 0;
    for (auto _ : state) {
        float sum = 0;
        const auto shown = Widget::drawOrder(*desk.engine->scene());
        for (const Widget* w : shown) sum += w->rect().y;
        widgets = shown.size();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK(BM_DesktopLayout)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
