#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bl {

// A window or picture size in pixels.
struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// What the command line asks for. Unknown options and bad values throw UsageError.
struct CommandLine {
    bool headless = false;
    std::optional<std::filesystem::path> scenario;
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> prefs;
    std::filesystem::path assets;
    double hours = 24;   // how long the headless play runs, in game hours
    bool verbose = false; // diagnostic log lines to standard error
    bool help = false;
    // The window face: a picture of the frame after the scenario instead of play.
    std::optional<std::filesystem::path> screenshot;
    PixelSize size{1280, 720};  // the window's (or the picture's) size
    bool touch = false;         // show the on-screen touch controls from the start
    double fpsCap = 0;          // frames per second at most; 0: no cap beyond vsync
    long long frames = 0;       // stop after this many drawn frames; 0: play until closed


    static CommandLine parse(const std::vector<std::string>& args);
    static std::string usage();
    // "1280x720" -> {1280, 720}; throws UsageError for anything else or a side outside 1..16384.
    static PixelSize parseSize(const std::string& text);
    // $XDG_DATA_HOME/bytelounge/prefs.db, else ~/.local/share/bytelounge/prefs.db
    static std::filesystem::path defaultPrefsPath();
    // The installed assets beside the executable (<prefix>/bin/bytelounge -> <prefix>/share/bytelounge/assets)
    // when that folder exists, else the source tree's folder the build was made from.
    static std::filesystem::path defaultAssetDir(const std::filesystem::path& executable);
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bl
