// Rebuilding the interface's font atlas after the player types a character it lacks.
//  - FontAtlasRebuild: the atlas alone (FreeType rasterising every character of the shipped texts at
//    each size, packing, the box glyphs), with the sizes the interface draws at 1280x720 (scale 1) and
//    at 1920x1080 (scale 1.5). Each iteration adds one ideograph not yet held, then rebuilds.
//  - FrameWithNewCharacter: the busiest screen (see UiDrawBench) drawn in a hidden 1280x720 window
//    while one of its labels shows a character the atlas lacks: the canvas notices it while drawing,
//    rebuilds, uploads the texture and draws the frame again; glFinish included.
// Run by hand under a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bench_FontAtlasBench
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BusyDesktop.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/window/FontAtlas.h"
#include "platform/window/GlyphSet.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string utf8(char32_t c) {
    std::string s;
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

// Ideographs in order, skipping those the set already holds.
class NewCharacters {
public:
    explicit NewCharacters(const GlyphSet& held) : held_(held) {}
    std::string next() {
        while (held_.contains(c_)) ++c_;
        return utf8(c_++);
    }

private:
    const GlyphSet& held_;
    char32_t c_ = 0x4E00;
};

void BM_FontAtlasRebuild(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 100;
    const std::filesystem::path assets = BL_ASSET_DIR;
    FontAtlas atlas(kFont, GlyphSet::fromJsonFolders({assets / "text", assets / "scenes", assets / "templates"}), 20 * scale);
    if (!atlas.fault().empty()) {
        state.SkipWithError(atlas.fault().c_str());
        return;
    }
    // The labels' sizes in the scenes, the dropdowns' 18 and the default 14, at this scale.
    for (float s : {14.0f, 16.0f, 18.0f, 20.0f, 22.0f, 26.0f, 28.0f, 48.0f}) atlas.face(s * scale, "a");
    atlas.rebuild();
    NewCharacters fresh(atlas.glyphs());
    for (auto _ : state) {
        atlas.add(fresh.next());
        atlas.rebuild();
    }
    state.counters["sizes"] = static_cast<double>(atlas.bakedSizes().size());
    state.counters["glyphs"] = static_cast<double>(atlas.glyphs().codePoints().size());
    state.counters["texture_w"] = atlas.textureWidth();
    state.counters["texture_h"] = atlas.textureHeight();
}
BENCHMARK(BM_FontAtlasRebuild)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameWithNewCharacter(benchmark::State& state) {
    auto [engine, window, ready] = bench::drawnBusyDesktop(state);
    if (!ready) return;
    ImGuiCanvas canvas(*window, *engine, false);
    const int w = window->width(), h = window->height();
    Label* shown = nullptr;
    for (Widget* widget : Widget::drawOrder(*engine->scene()))
        if (auto* l = dynamic_cast<Label*>(widget); l && !l->text.empty()) shown = l;
    if (!shown) {
        state.SkipWithError("the desktop shows no label");
        return;
    }
    canvas.draw(*engine->scene(), w, h); // the sizes of this screen baked
    const std::string base = shown->text;
    std::string added;
    char32_t c = 0x4E00;
    for (auto _ : state) {
        while (canvas.missingGlyphs(utf8(c)).empty()) ++c; // one the atlas lacks
        added += utf8(c++);
        shown->text = base + added;
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        canvas.draw(*engine->scene(), w, h);
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        window->swap();
    }
}
BENCHMARK(BM_FrameWithNewCharacter)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
