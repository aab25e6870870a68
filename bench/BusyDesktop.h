#pragma once
// The busiest screen the game has, for the benchmarks: the game scene with the player seated at the
// computer, every desktop window open, 200 mails and 200 order messages listed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ComputerScreen.h"
#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "desktop/ComputerController.h"
#include "desktop/MailManager.h"
#include "desktop/MessageManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeInfo.h"
#include "platform/scene/Value.h"
#include "platform/window/SdlWindow.h"

namespace bl::bench {

constexpr double kFrame = 1.0 / 60;

// Builds it; `why` is empty when it is ready, else says what is missing.
inline std::unique_ptr<Engine> busyDesktop(std::string& why) {
    static const char* const openHandlers[] = {
        "ZamazonButton", "icDesignButton", "icDesignWALLOPENBUTTON", "icDesignFLOOROPEN", "CeilingOPEN", "OpenICstore",
        "BillOpen", "OpenComputerPanel", "MyStoreOpen", "CoinExchangeOpen", "KitchenOpen", "PriceOpen", "OrderOpen",
        "WorkersOpen", "GamesOpen", "WallpaperOpen", "ScratchOpen", "SellItemOpen", "DeepOpen", "TutorialOpen",
        "CaseOpen", "ShopPanelOpen", "MessageOpen", "MailOpen", "ButtonCHAIR"};
    auto engine = gameSceneInEnglish();
    Scene& scene = *engine->scene();
    auto* desk = scene.findComponent<ComputerController>();
    if (!desk || !MailManager::Instance || !MessageManager::Instance) {
        why = "the game scene has no computer, mail or message manager";
        return engine;
    }
    showComputerScreen(scene);
    const TypeInfo& type = ComputerController::staticType();
    for (const char* handler : openHandlers) {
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

// The busiest screen and an offscreen 1280x720 window to draw it in, for the benchmarks that draw it;
// when either cannot be had the benchmark is skipped with why, and `ready` is false.
struct DrawnDesktop {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlWindow> window;
    bool ready = false;
};

inline DrawnDesktop drawnBusyDesktop(benchmark::State& state) {
    DrawnDesktop d;
    std::string why;
    d.engine = busyDesktop(why);
    if (!why.empty()) {
        state.SkipWithError(("the desktop could not be set up: " + why).c_str());
        return d;
    }
    d.window = SdlWindow::open(WindowOptions::offscreen(1280, 720), &why);
    if (!d.window) {
        state.SkipWithError(("no window: " + why + "; run under a display, e.g. xvfb-run -a").c_str());
        return d;
    }
    d.ready = true;
    return d;
}

} // namespace bl::bench
