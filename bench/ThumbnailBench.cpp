// The item pictures' figures, run by hand under a display (xvfb-run -a -s "-screen 0 1920x1080x24"):
//   - start-up to the first drawn menu frame (--frames 1) with every picture already in the cache;
//   - drawing every picture the shipped files ask for, from scratch, into an empty cache folder;
//   - reading them all back from a filled cache folder (the start-up's share of the first figure).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/GameRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/ThumbnailCache.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

fs::path scratchDir(const char* what) {
    return fs::temp_directory_path() / ("bl-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
}

// The game's engine and a small offscreen window whose OpenGL context the pictures are drawn with;
// without a window the benchmark is skipped with why.
struct PictureRig {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlWindow> window;

    explicit PictureRig(benchmark::State& state) {
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        engine = makeGameEngine(std::move(config));
        std::string why;
        window = SdlWindow::open(WindowOptions::offscreen(64, 64), &why);
        if (!window) state.SkipWithError(("no window: " + why).c_str());
    }
};

void BM_StartUpToFirstMenuFrameWithThumbnailsCached(benchmark::State& state) {
    const fs::path cache = scratchDir("thumbs-cached");
    const std::string cmd = "XDG_CACHE_HOME=" + cache.string() + " " + BL_BINARY +
                            " --frames 1 --prefs /tmp/bl-bench-thumbs.db >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) { // fills the cache
        state.SkipWithError("bytelounge --frames 1 failed");
        return;
    }
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("bytelounge --frames 1 failed");
            return;
        }
    }
    std::error_code ec;
    fs::remove_all(cache, ec);
}
BENCHMARK(BM_StartUpToFirstMenuFrameWithThumbnailsCached)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_MakeEveryThumbnailFromScratch(benchmark::State& state) {
    PictureRig rig(state);
    if (!rig.window) return;
    Engine* engine = rig.engine.get();
    const auto names = ThumbnailCache::named(*engine, {engine->assetDir() / "scenes", engine->assetDir() / "templates"});
    const fs::path cache = scratchDir("thumbs-scratch");
    int drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(cache, ec);
        state.ResumeTiming();
        ThumbnailCache thumbs(*engine, cache);
        thumbs.prepare(names);
        drawn = thumbs.counts().drawn;
    }
    state.counters["pictures"] = drawn;
    std::error_code ec;
    fs::remove_all(cache, ec);
}
BENCHMARK(BM_MakeEveryThumbnailFromScratch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ReadEveryThumbnailFromTheCache(benchmark::State& state) {
    PictureRig rig(state);
    if (!rig.window) return;
    Engine* engine = rig.engine.get();
    const fs::path cache = scratchDir("thumbs-read");
    ThumbnailCache(*engine, cache).prepare(ThumbnailCache::named(*engine, {engine->assetDir() / "scenes", engine->assetDir() / "templates"}));
    int read = 0;
    for (auto _ : state) {
        ThumbnailCache thumbs(*engine, cache);
        thumbs.prepare(ThumbnailCache::named(*engine, {engine->assetDir() / "scenes", engine->assetDir() / "templates"}));
        read = thumbs.counts().read;
    }
    state.counters["pictures"] = read;
    std::error_code ec;
    fs::remove_all(cache, ec);
}
BENCHMARK(BM_ReadEveryThumbnailFromTheCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
