#pragma once
// Runs scenarios in-process on the game's real scenes, or through the built executable.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameRegistry.h"
#include "app/ScenarioError.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/Engine.h"
#include "tests/support/TestAssets.h"

namespace bl::test {

struct ScenarioResult {
    int exitCode = 0;
    std::string output; // what print wrote, then the error line if any
};

// A fresh temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("bl-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::unique_ptr<Engine> gameEngine(std::uint32_t seed = 1) {
    EngineConfig config = withAssets();
    config.seed = seed;
    return makeGameEngine(std::move(config));
}

// Runs a scenario given as text on `engine`, as the executable would, and reports its exit code.
inline ScenarioResult runScenario(Engine& engine, const std::string& text, const std::string& name = "test.scn") {
    ScenarioResult r;
    std::ostringstream out;
    try {
        ScenarioRunner runner(engine, out);
        runner.run(ScenarioScript::parse(text, name));
    } catch (const ScenarioError& e) {
        out << e.what() << "\n";
        r.exitCode = e.exitCode();
    }
    r.output = out.str();
    return r;
}

// Runs the executable with the arguments and collects its exit code and both output streams.
inline ScenarioResult runBinary(const std::string& args) {
    ScenarioResult r;
    std::string cmd = std::string(BL_BINARY) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) {
        r.exitCode = -1;
        return r;
    }
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace bl::test
