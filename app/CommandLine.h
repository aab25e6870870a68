#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bl {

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

    static CommandLine parse(const std::vector<std::string>& args);
    static std::string usage();
    // $XDG_DATA_HOME/bytelounge/prefs.db, else ~/.local/share/bytelounge/prefs.db
    static std::filesystem::path defaultPrefsPath();
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bl
