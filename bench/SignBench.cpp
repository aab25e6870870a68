// The menu's cafe sign writing a new name, headless.
//  - GlyphRasterGrid: one ideograph of the interface font thresholded to the sign's 16 rows.
//  - SignRebuildChinese / SignRebuildLatin: the sign's boxes destroyed and built anew for a four-
//    character Chinese name (each glyph from the font) and a nine-letter Latin one (block letters),
//    one frame each, as when the player types into the name field.
// Run by hand: build/bench_SignBench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/PrefKeys.h"
#include "frontend/CafeSign.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/FontFiles.h"
#include "platform/ui/GlyphRaster.h"

namespace bl {
namespace {

void GlyphRasterGrid(benchmark::State& state) {
    GlyphRaster raster(FontFiles::interface);
    const char32_t glyphs[] = {U'\u9451', U'\u732B', U'\u7F51', U'\u5427'};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(raster.grid(glyphs[i++ % 4], 16));
}
BENCHMARK(GlyphRasterGrid);

void signRebuild(benchmark::State& state, const std::string& a, const std::string& b) {
    EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    Engine engine(std::move(config));
    engine.prefs().setString(PrefKeys::language, "english");
    Scene& scene = engine.emptyScene(0);
    GameObject& sign = scene.createObject("Sign");
    sign.addComponent<CafeSign>();
    scene.activate(sign);
    engine.step(1.0 / 60);
    bool flip = false;
    for (auto _ : state) {
        // Two names in turn, so each frame rebuilds.
        engine.prefs().setString(PrefKeys::cafename, flip ? a : b);
        flip = !flip;
        engine.step(1.0 / 60);
    }
}

void SignRebuildChinese(benchmark::State& state) { signRebuild(state, "\xE9\x91\xAB\xE7\x8C\xAB\xE7\xBD\x91\xE5\x90\xA7", "\xE7\x8C\xAB\xE9\x91\xAB\xE5\x90\xA7\xE7\xBD\x91"); }
BENCHMARK(SignRebuildChinese);

void SignRebuildLatin(benchmark::State& state) { signRebuild(state, "Night Owl", "Owl Night"); }
BENCHMARK(SignRebuildLatin);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
