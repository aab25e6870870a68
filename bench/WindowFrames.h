#pragma once
// Whole frames of the game in an offscreen window, as the drawing benchmarks measure them: one engine
// step, the frame drawn and finished, swapped. Counters: frames per second and the share of the frame
// spent in game logic.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <chrono>
#include <string>

#include "app/WindowPlay.h"
#include "platform/scene/Engine.h"
#include "platform/window/SdlWindow.h"

namespace bl::bench {

// Opens the window (width and height 0: the default size), draws 40 frames first (long enough for
// still items to be merged), then times the benchmark's frames. False, with the benchmark skipped,
// when no window opens.
inline bool measureWindowFrames(benchmark::State& state, Engine& engine, int width = 0, int height = 0) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    if (width > 0 && height > 0) {
        o.width = width;
        o.height = height;
    }
    std::string why;
    auto window = SdlWindow::open(o, &why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return false;
    }
    window->apply(engine.screen());
    WindowPlay play(engine, *window, WindowPlay::Options{});
    for (int f = 0; f < 40; ++f) {
        engine.step(1.0 / 60);
        play.drawFrame();
    }
    glFinish();
    double logic = 0, drawing = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.step(1.0 / 60);
        const auto t1 = Clock::now();
        play.drawFrame();
        glFinish();
        const auto t2 = Clock::now();
        window->swap();
        logic += seconds(t0, t1);
        drawing += seconds(t1, t2);
    }
    const double total = logic + drawing;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["logic%"] = total > 0 ? 100 * logic / total : 0;
    return true;
}

} // namespace bl::bench
