// `bytelounge --screenshot` runs its scenario before the window opens: the screen already has the
// picture's size then, so the options panel lists the mode the picture shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "../app/ScenarioFixture.h"

namespace bl {
namespace {

// For each of three sizes the test writes a scenario that expects that size as the resolution
// caption, runs the binary on it and judges the exit code and the picture file.
class ScreenshotSize : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        const char* d = std::getenv("DISPLAY");
        ASSERT_TRUE(d && *d) << "no DISPLAY: run under scripts/test or xvfb-run -a";
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("bl-shotsize-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    // Taking an error code keeps a failed removal from throwing.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

TEST_F(ScreenshotSize, TheOptionsListTheScreenshotsOwnSize) {
    // A very wide, an upright and a small size.
    const struct {
        int width, height;
    } sizes[] = {{2560, 1080}, {1080, 2340}, {800, 600}};
    for (const auto& s : sizes) {
        const std::string mode = std::to_string(s.width) + " X " + std::to_string(s.height);
        SCOPED_TRACE(mode);
        const auto scenario = dir / "options.scn";
        // The unnamed stream closes at the end of this statement, so the scenario is fully on disk
        // before the binary reads it.
        std::ofstream(scenario) << "scene 0\nclick #Canvas/Buttons/Options\nwait 0.5\n"
                                   "expect (#Canvas/OptionsPanel/ResolutionDropdown/Caption).text == \""
                                << mode << "\"\n";
        const auto shot = dir / "options.png";
        // Each width gets its own preferences file, so settings saved by one run cannot reach the
        // next.
        const auto r = test::runBinary("--screenshot " + shot.string() + " --scenario " + scenario.string() + " --size " +
                                       std::to_string(s.width) + "x" + std::to_string(s.height) + " --prefs " +
                                       (dir / (std::to_string(s.width) + ".db")).string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(std::filesystem::exists(shot));
        // Removed so that the next round's check cannot be met by this picture.
        std::filesystem::remove(shot);
    }
}

} // namespace
} // namespace bl
