/*
 * Turns the words of the command line into a CommandLine value and works out the default places of
 * the assets and the store file. parse walks the words once from left to right, overwriting fields
 * as it goes, so a repeated option keeps its last value; rules that involve two options wait until
 * the walk is over. Bad input leaves by a UsageError carrying the message for the user. The two
 * path helpers depend on the environment and the file system, and try their candidates in a fixed
 * order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace bl {
namespace {

// The number must fill the whole word: from_chars stops at the first character it cannot use, so
// "12x" leaves p before the end and is refused. A value too large for T comes back as an error in
// ec, and a minus sign is not accepted for an unsigned T such as the seed's.
template <class T> T numberArg(const std::string& option, const std::string& text) {
    T v{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size())
        throw UsageError(option + " takes a number, not '" + text + "'");
    return v;
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    std::error_code ec;
    // With an error code, read_symlink gives an empty path instead of throwing, and
    // defaultAssetDir then skips the installed folder. This runs before the loop so that --assets
    // can replace it.
    c.assets = defaultAssetDir(std::filesystem::read_symlink("/proc/self/exe", ec));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option's value is the next word, unless that is missing or another option.
        auto value = [&](const char* what) -> const std::string& {
            // Only a leading "--" marks the next word as an option, so "--seed -5" still hands
            // "-5" on to numberArg, which refuses it with its own message.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) throw UsageError(a + " needs " + what);
            // Moving i on here keeps the loop from reading the value as an option of its own.
            return args[++i];
        };
        if (a == "--headless") c.headless = true;
        else if (a == "--scenario") c.scenario = value("a scenario file");
        else if (a == "--seed") c.seed = numberArg<std::uint32_t>(a, value("a number"));
        else if (a == "--prefs") c.prefs = value("a store file");
        else if (a == "--assets") c.assets = value("a folder");
        else if (a == "--hours") {
            c.hours = numberArg<double>(a, value("a number of game hours"));
            // from_chars also accepts "inf" and "nan". Writing the test as !(x > 0) catches nan,
            // for which every ordering comparison is false, and isfinite catches infinity.
            if (!(c.hours > 0) || !std::isfinite(c.hours)) throw UsageError("--hours takes a number of game hours above 0");
        } else if (a == "--verbose") c.verbose = true;
        else if (a == "--screenshot") c.screenshot = value("a PNG file");
        else if (a == "--size") c.size = parseSize(value("WIDTHxHEIGHT"));
        else if (a == "--touch") c.touch = true;
        else if (a == "--fps-cap") {
            c.fpsCap = numberArg<double>(a, value("a number of frames per second"));
            if (!(c.fpsCap > 0)) throw UsageError("--fps-cap takes a number of frames per second above 0");
        } else if (a == "--frames") {
            c.frames = numberArg<long long>(a, value("a number of frames"));
            if (c.frames < 1) throw UsageError("--frames takes a number of frames of at least 1");
        }
        else if (a == "--help" || a == "-h") c.help = true;
        else throw UsageError("unknown option '" + a + "'");
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (c.screenshot && c.headless) throw UsageError("--screenshot draws a window's frame and cannot be --headless");
    // A scenario alone implies headless play, but with --screenshot it stays windowed: "--scenario
    // a --screenshot b.png" leaves headless false.
    if (c.scenario && !c.screenshot) c.headless = true;
    return c;
}

// Splits at the first 'x': "1280x720" gives "1280" and "720". In "1280x720x2" the second part is
// "720x2", which fails because the number does not reach its end.
PixelSize CommandLine::parseSize(const std::string& text) {
    const auto x = text.find('x');
    auto side = [&](const std::string& part) {
        int v = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || v < 1 || v > 16384)
            throw UsageError("--size takes WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + text + "'");
        return v;
    };
    // side("") throws in each case. Without this line "1280" would pass as 1280x1280, because npos
    // + 1 wraps round to 0 and both substr calls would give the whole text.
    if (x == std::string::npos) side("");
    return {side(text.substr(0, x)), side(text.substr(x + 1))};
}

// The defaults named in this text (1280x720, seed 1, 24 hours) are typed by hand and repeat the
// initial values of the fields in CommandLine, so change both together.
std::string CommandLine::usage() {
    return "usage: bytelounge [--headless] [--scenario FILE] [--seed N] [--prefs PATH] [--hours H]\n"
           "                  [--assets DIR] [--verbose] [--size WxH] [--touch] [--fps-cap N] [--frames N]\n"
           "                  [--screenshot FILE.png [--scenario FILE]]\n"
           "  (no option)       play in a window, starting at the menu; with no display, play headless\n"
           "  --headless        play without a window, printing what happens\n"
           "  --scenario FILE   run a scenario script headless (exit 1: an expectation failed, 2: a bad script)\n"
           "  --screenshot FILE run the scenario (if any), then draw one frame in a hidden window and\n"
           "                    write it as a PNG (exit 4: no window could be opened)\n"
           "  --size WxH        the window's size in pixels (default 1280x720)\n"
           "  --touch           show the on-screen touch controls from the start\n"
           "  --fps-cap N       draw at most N frames per second\n"
           "  --frames N        stop after N drawn frames\n"
           "  --seed N          seed of the game's random numbers (default 1)\n"
           "  --prefs PATH      the store file holding the player's state\n"
           "  --hours H         game hours the headless play runs (default 24)\n"
           "  --assets DIR      the folder with scenes, templates and texts (default: the installed one\n"
           "                    beside the executable, else the source tree's)\n"
           "  --verbose         diagnostic log lines to standard error\n";
}

std::filesystem::path CommandLine::defaultAssetDir(const std::filesystem::path& executable) {
    if (executable.has_parent_path()) {
        // The first parent_path drops the file name and the second the folder holding it:
        // /usr/bin/bytelounge leads to /usr/share/bytelounge/assets.
        const auto installed = executable.parent_path().parent_path() / "share" / "bytelounge" / "assets";
        std::error_code ec;
        // The error code form makes a folder that cannot be examined count as absent instead of
        // throwing.
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
#ifdef BL_ASSET_DIR
    return BL_ASSET_DIR;
#else
    // A build without BL_ASSET_DIR has no second candidate and gives an empty path.
    return {};
#endif
}

// A variable that is set but empty counts as unset; otherwise the result would be a path relative
// to the working directory. That relative form is used only when neither variable helps.
std::filesystem::path CommandLine::defaultPrefsPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bytelounge" / "prefs.db";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bytelounge" / "prefs.db";
    return std::filesystem::path("bytelounge-prefs.db");
}

} // namespace bl
