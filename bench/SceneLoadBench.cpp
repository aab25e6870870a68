// Start-up: from process start to the game scene's first frame, headless, through the real executable.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void BM_ProcessStartToGameSceneFirstFrame(benchmark::State& state) {
    // The process id in the folder name keeps two runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("bl-bench-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the scenario is on disk before
    // the game reads it.
    std::ofstream(dir / "load.scn") << "scene 1\n";
    const std::string cmd = std::string(BL_BINARY) + " --scenario " + (dir / "load.scn").string() + " --prefs " +
                            (dir / "prefs.db").string() + " >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("the game did not load its scene");
            // Leaving by break rather than return still reaches the removal of the folder below.
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToGameSceneFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
