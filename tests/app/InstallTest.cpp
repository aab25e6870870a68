// The game installed like a Linux game: `cmake --install` lays out the executable, its assets, the icon
// and the desktop entry under a prefix, and the installed executable plays from the installed assets.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "tests/app/ScenarioFixture.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

struct ShellRun {
    int exitCode = -1;
    std::string output;
};

ShellRun shell(const std::string& command) {
    ShellRun r;
    FILE* p = ::popen(("sh -c '" + command + "' 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Installs this build, stripped, into a fresh prefix; each test gets its own copy to change.
class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        prefix = fs::canonical(dir.path()) / "prefix"; // as /proc/self/exe names it
        const ShellRun r = shell(std::string(BL_CMAKE) + " --install " + BL_BUILD_DIR + " --strip --prefix " + prefix.string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        elsewhere = fs::canonical(dir.path()) / "elsewhere";
        fs::create_directories(elsewhere);
        std::ofstream(elsewhere / "run.scn") << "newgame startup\nexpect pref.float:money == 60000\n";
    }
    // Runs the installed executable on run.scn from a folder that is neither the build nor the source tree.
    ShellRun play() const {
        return shell("cd " + elsewhere.string() + " && exec " + (prefix / "bin" / "bytelounge").string() +
                     " --scenario run.scn --prefs prefs.db");
    }

    test::TempDir dir;
    fs::path prefix, elsewhere;
};

TEST_F(InstalledGame, LaysOutTheGameUnderThePrefix) {
    const fs::path exe = prefix / "bin" / "bytelounge";
    ASSERT_TRUE(fs::is_regular_file(exe));
    EXPECT_NE(fs::status(exe).permissions() & fs::perms::owner_exec, fs::perms::none);
    // Only the game: no test program, benchmark or generator beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix / "bin"), fs::directory_iterator()), 1);

    const fs::path assets = prefix / "share" / "bytelounge" / "assets";
    for (const char* file : {"catalogue.json", "input/bindings.json", "scenes/scenes.json", "scenes/game.json",
                             "sounds/crowd.wav", "text/ray.json"})
        EXPECT_TRUE(fs::is_regular_file(assets / file)) << file;
    for (const auto& entry : fs::recursive_directory_iterator(BL_ASSET_DIR)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), BL_ASSET_DIR);
        ASSERT_EQ(fs::file_size(assets / rel), entry.file_size()) << rel;
    }

    for (const char* size : {"256x256", "64x64"}) {
        const std::string png = readFile(prefix / "share" / "icons" / "hicolor" / size / "apps" / "bytelounge.png");
        EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n")) << size;
    }

    const std::string entry = readFile(prefix / "share" / "applications" / "bytelounge.desktop");
    EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n")) << entry;
    for (const char* line : {"\nType=Application\n", "\nName=Byte Lounge\n", "\nExec=bytelounge\n",
                             "\nIcon=bytelounge\n", "\nCategories=Game;Simulation;\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line << " in " << entry;
}

TEST_F(InstalledGame, PlaysFromAnotherFolder) {
    const ShellRun r = play();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::is_regular_file(elsewhere / "prefs.db"));
}

TEST_F(InstalledGame, ReadsTheInstalledAssetsNotTheSourceTrees) {
    const fs::path assets = prefix / "share" / "bytelounge" / "assets";
    ASSERT_TRUE(fs::remove(assets / "text" / "ray.json"));
    const ShellRun r = play();
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_TRUE(r.output.starts_with("bytelounge: " + assets.string())) << r.output;
    // --assets still chooses another folder.
    const ShellRun chosen = shell("cd " + elsewhere.string() + " && exec " + (prefix / "bin" / "bytelounge").string() +
                             " --scenario run.scn --prefs prefs.db --assets " + BL_ASSET_DIR);
    EXPECT_EQ(chosen.exitCode, 0) << chosen.output;
}

TEST(DefaultAssetDir, IsTheInstalledFolderBesideTheExecutableElseTheSourceTree) {
    test::TempDir dir;
    const fs::path installed = dir.path() / "usr" / "share" / "bytelounge" / "assets";
    fs::create_directories(installed);
    fs::create_directories(dir.path() / "build");
    struct Case {
        fs::path executable;
        fs::path expected;
    };
    const Case cases[] = {
        {dir.path() / "usr" / "bin" / "bytelounge", installed},
        {dir.path() / "build" / "bytelounge", BL_ASSET_DIR},
        {"bytelounge", BL_ASSET_DIR},
        {"", BL_ASSET_DIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable.string());
        EXPECT_EQ(CommandLine::defaultAssetDir(c.executable), c.expected);
    }
    // An ordinary command line picks the build's own folder: this test program is not installed.
    EXPECT_EQ(CommandLine::parse({}).assets, fs::path(BL_ASSET_DIR));
}

} // namespace
} // namespace bl
