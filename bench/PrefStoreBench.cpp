// The preference store's costs: a durable write to the file, and cached reads (hits and misses).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temporary folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("bl-prefs-bench-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        store_ = std::make_unique<bl::SqlitePrefStore>(folder_ / "prefs.db");
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    bl::SqlitePrefStore& store() { return *store_; }

private:
    fs::path folder_;
    std::unique_ptr<bl::SqlitePrefStore> store_;
};

// Key names shaped like a save's: a few hundred of them, read in a scattered order.
std::vector<std::string> saveKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("station." + std::to_string(i % 40) + ".upgrade." + std::to_string(i));
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    return keys;
}

constexpr int kKeys = 500;

void BM_DurableSetFloat(benchmark::State& state) {
    BenchStore bench;
    const auto keys = saveKeys(64);
    std::size_t i = 0;
    float value = 0.0f;
    for (auto _ : state) {
        bench.store().setFloat(keys[i % keys.size()], value);
        value += 0.25f;
        // The game folds the journal at quiet moments; without that a long run would measure an
        // ever larger journal file. Done rarely and off the clock.
        if (++i % 4096 == 0) {
            state.PauseTiming();
            bench.store().checkpoint();
            state.ResumeTiming();
        }
    }
    if (!bench.store().lastError().empty()) state.SkipWithError(bench.store().lastError().c_str());
}
BENCHMARK(BM_DurableSetFloat)->Unit(benchmark::kMicrosecond);

void BM_CachedGetIntHit(benchmark::State& state) {
    BenchStore bench;
    const auto keys = saveKeys(kKeys);
    for (int i = 0; i < kKeys; ++i) bench.store().setInt(keys[static_cast<std::size_t>(i)], i);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store().getInt(keys[i]));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_CachedGetIntHit);

void BM_CachedGetFloatHit(benchmark::State& state) {
    BenchStore bench;
    const auto keys = saveKeys(kKeys);
    for (int i = 0; i < kKeys; ++i) bench.store().setFloat(keys[static_cast<std::size_t>(i)], static_cast<float>(i) * 0.5f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store().getFloat(keys[i]));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_CachedGetFloatHit);

void BM_GetIntMiss(benchmark::State& state) {
    BenchStore bench;
    const auto keys = saveKeys(kKeys);
    for (int i = 0; i < kKeys; ++i) bench.store().setInt(keys[static_cast<std::size_t>(i)], i);
    std::vector<std::string> missing;
    for (const auto& key : keys) missing.push_back(key + ".missing");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store().getInt(missing[i]));
        if (++i == missing.size()) i = 0;
    }
}
BENCHMARK(BM_GetIntMiss);

} // namespace

BENCHMARK_MAIN();
