#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bl::test {

// The game folders bottom to top: a folder includes only itself and the folders before it here,
// platform/ and the standard library. platform/ includes no game folder; app/ may include any.
inline constexpr std::array<std::string_view, 8> gameFolderOrder{
    "core", "frontend", "player", "time", "desktop", "equipment", "customers", "incidents"};

inline std::optional<std::size_t> folderRank(std::string_view folder) {
    auto at = std::find(gameFolderOrder.begin(), gameFolderOrder.end(), folder);
    if (at == gameFolderOrder.end()) return std::nullopt;
    return static_cast<std::size_t>(at - gameFolderOrder.begin());
}

struct IncludeEdge {
    std::string file;     // e.g. "time/Hungry.cpp"
    int line = 0;
    std::string from;     // the including folder
    std::string to;       // the included folder
    std::string included; // e.g. "desktop/FridgeManager.h"
};

// The includes of `text` (the contents of `file`, a path under the source tree) that break the
// order: a game folder including a higher one, or platform/ including a game folder.
inline std::vector<IncludeEdge> upwardIncludes(std::string_view file, std::string_view text) {
    std::vector<IncludeEdge> out;
    const std::string from{file.substr(0, file.find('/'))};
    const auto fromRank = folderRank(from);
    const bool fromPlatform = from == "platform";
    if (!fromRank && !fromPlatform) return out;
    std::istringstream lines{std::string(text)};
    std::string row;
    for (int number = 1; std::getline(lines, row); ++number) {
        const auto first = row.find_first_not_of(" \t");
        if (first == std::string::npos || row[first] != '#') continue;
        const auto directive = row.find_first_not_of(" \t", first + 1);
        if (directive == std::string::npos || row.compare(directive, 7, "include") != 0) continue;
        const auto open = row.find('"', directive + 7);
        if (open == std::string::npos) continue;
        const auto close = row.find('"', open + 1);
        if (close == std::string::npos) continue;
        const std::string included = row.substr(open + 1, close - open - 1);
        const auto slash = included.find('/');
        if (slash == std::string::npos) continue;
        const std::string to = included.substr(0, slash);
        const auto toRank = folderRank(to);
        if (!toRank) continue;
        if (fromPlatform || *toRank > *fromRank) out.push_back({std::string(file), number, from, to, included});
    }
    return out;
}

inline std::string describe(const IncludeEdge& e) {
    return e.file + ":" + std::to_string(e.line) + ": " + e.from + "/ includes " + e.included + ", but " + e.to +
           "/ stands " + (e.from == "platform" ? "above platform/" : "above " + e.from + "/") + " in the order";
}

} // namespace bl::test
