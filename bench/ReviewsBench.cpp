// Reviews on the game scene: posting one review onto a list that already holds N (the rating is the
// mean of the whole list, and the list has no length limit), and one frame with the reviews window
// open and N reviews listed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ComputerScreen.h"
#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "customers/CommentManager.h"
#include "desktop/ComputerController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefStore.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

// The game scene with `reviews` reviews posted and the reviews window open on the computer's screen.
std::unique_ptr<Engine> reviewedCafe(int reviews) {
    auto engine = bench::gameSceneInEnglish();
    Scene& scene = *engine->scene();
    bench::showComputerScreen(scene);
    if (auto* desk = scene.findComponent<ComputerController>()) desk->MyStoreOpen();
    if (CommentManager* m = CommentManager::Instance)
        for (int i = 0; i < reviews; ++i) m->MiddleHappiniesComment();
    engine->step(kFrame);
    return engine;
}

void BM_PostReview(benchmark::State& state) {
    auto engine = reviewedCafe(static_cast<int>(state.range(0)));
    CommentManager* m = CommentManager::Instance;
    if (!m) {
        state.SkipWithError("the game scene has no review manager");
        return;
    }
    // A fixed count of posts, so that the list grows by no more than 200 while it is measured.
    for (auto _ : state) m->GenerateComment("Spending time here was fun.", 4.5f);
}
BENCHMARK(BM_PostReview)->Arg(0)->Arg(100)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReviewsWindowFrame(benchmark::State& state) {
    auto engine = reviewedCafe(static_cast<int>(state.range(0)));
    if (!CommentManager::Instance) {
        state.SkipWithError("the game scene has no review manager");
        return;
    }
    for (auto _ : state) engine->step(kFrame);
}
BENCHMARK(BM_ReviewsWindowFrame)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
