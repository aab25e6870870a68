// Drawing the game scene's world at 1280x720 with 0, 200 or 1000 placed items (tables, each with a
// case, a screen, a keyboard and a chair, in rows of eight from the back of the room; past 200 the
// rows run on beyond the front wall), through the player's camera, with the shipped textures: the
// renderer's frame, finished (glFinish), on whatever OpenGL the display gives (Mesa's llvmpipe
// under Xvfb). The second argument is the renderer's way: 0 every shape sent one by one as before
// (no culling, no merging, no shadows, no sky), 15 culled, merged, with contact shadows and the sky
// (other bit sets measure one saving at a time: see setWay).
//
// With BL_RENDER_SHOTS=DIR set it also writes pictures of the scene from a few standpoints to DIR,
// to look at how the world reads.
#include <benchmark/benchmark.h>
#include <GL/gl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/window/DrawList.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/PngFile.h"
#include "platform/window/SdlWindow.h"
#include "Furnish.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

struct FurnishedCafe {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;

    explicit FurnishedCafe(int items) {
        window = SdlWindow::open(WindowOptions::offscreen(1280, 720), &error);
        if (!window) return;
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        engine = makeGameEngine(std::move(config));
        engine->prefs().setString(PrefKeys::language, "english");
        engine->scenes().loadNow(1);
        engine->step(kFrame);
        bench::furnish(*engine, items);
        renderer = std::make_unique<GlRenderer>();
        renderer->setTextureDirectory((std::filesystem::path(BL_ASSET_DIR) / "textures").string());
    }

    // Bits of `way`: 1 culling (outside the view and behind walls), 2 merging, 4 contact shadows, 8 the sky.
    void setWay(int way) {
        renderer->setCulling(way & 1);
        renderer->setOcclusion(way & 1);
        renderer->setMerging(way & 2);
        renderer->setContactShadows(way & 4);
        if (Camera* camera = Camera::current(*engine->scene())) camera->sky = way & 8;
    }

    void draw() {
        renderer->render(*engine->scene(), window->width(), window->height());
    }
};

void BM_DrawGameScene(benchmark::State& state) {
    FurnishedCafe cafe(static_cast<int>(state.range(0)));
    if (!cafe.window) {
        state.SkipWithError(("no OpenGL window: " + cafe.error).c_str());
        return;
    }
    cafe.setWay(static_cast<int>(state.range(1)));
    std::size_t renderers = 0;
    for (auto* r : cafe.engine->scene()->findComponents<MeshRenderer>()) renderers += r != nullptr;
    // Long enough for still items to be merged.
    for (int f = 0; f < 40; ++f) cafe.draw();
    glFinish();
    for (auto _ : state) {
        cafe.draw();
        glFinish(); // the frame is done, as it is before a swap shows it
    }
    const auto& last = cafe.renderer->lastFrame();
    state.counters["renderers"] = static_cast<double>(renderers);
    state.counters["loose"] = last.looseDrawn;
    state.counters["merged"] = last.mergedDrawn;
    state.counters["culled"] = last.culled;
    state.counters["occluded"] = last.occluded;
    state.counters["triangles"] = last.triangles;
    state.counters["shadows"] = last.shadows;
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DrawGameScene)
    ->ArgsProduct({{0, 200, 1000}, {0, 1, 3, 7, 15}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The share of that frame spent on the processor gathering what to draw (no OpenGL calls).
void BM_GatherGameScene(benchmark::State& state) {
    FurnishedCafe cafe(static_cast<int>(state.range(0)));
    if (!cafe.window) {
        state.SkipWithError(("no OpenGL window: " + cafe.error).c_str());
        return;
    }
    DrawList list;
    for (auto _ : state) benchmark::DoNotOptimize(list.collect(*cafe.engine->scene(), 1280, 720));
    state.counters["drawn"] = static_cast<double>(list.opaque.size() + list.transparent.size());
}
BENCHMARK(BM_GatherGameScene)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Writes the pictures asked for by BL_RENDER_SHOTS before the benchmarks run.
void writeShots() {
    const char* dir = std::getenv("BL_RENDER_SHOTS");
    if (!dir) return;
    FurnishedCafe cafe(200);
    if (!cafe.window) return;
    cafe.setWay(15);
    Camera* camera = Camera::current(*cafe.engine->scene());
    if (!camera) return;
    struct Shot {
        const char* name;
        Vec3 at, euler;
    };
    // A delivered carton beside a bare case, to tell the two apart.
    Scene& scene = *cafe.engine->scene();
    TemplateLibrary& templates = cafe.engine->templates();
    templates.spawn(scene, templates.get("cardboardBox"), {-0.6f, 0.25f, 4.3f}, Quat::euler(0, 20, 0));
    templates.spawn(scene, templates.get("case1"), {0.1f, 0, 4.3f}, Quat::euler(0, 160, 0));
    const Shot shots[] = {{"player", {}, {}},
                          {"overview", {-5.5f, 2.7f, -4.6f}, {28, 50, 0}},
                          {"door", {0.3f, 1.5f, 3.0f}, {12, 10, 0}},
                          {"corner", {5.5f, 2.2f, 4.5f}, {25, 225, 0}},
                          {"door-open", {0.3f, 1.5f, 3.0f}, {12, 10, 0}}};
    for (const Shot& s : shots) {
        if (s.name == std::string("door-open")) {
            // By path over every object: the open face is inactive, which find() skips.
            for (const auto& o : scene.objects()) {
                if (o->path() == "Cafe/DoorSign/Opened") o->setActive(true);
                if (o->path() == "Cafe/DoorSign/Closed") o->setActive(false);
            }
        }
        if (s.name != std::string("player")) {
            camera->transform().setPosition(s.at);
            camera->transform().setEulerAngles(s.euler);
        }
        for (int f = 0; f < 32; ++f) cafe.draw(); // still items merge after half a second
        const auto file = std::filesystem::path(dir) / (std::string(s.name) + ".png");
        PngFile::write(file, cafe.window->width(), cafe.window->height(), cafe.window->readPixels());
    }
}

} // namespace
} // namespace bl

int main(int argc, char** argv) {
    bl::writeShots();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
