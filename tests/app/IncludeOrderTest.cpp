/*
 * Holds the source tree to its folder order: a file may include headers of its own folder or of
 * one below it, not of one above. scanTree() hands the text of each source file to
 * upwardIncludes(), and the first test compares the edges it returns with knownUpward in both
 * directions. The remaining tests guard that check: one makes sure the root is right, the others
 * run upwardIncludes() and describe() on literal text without touching the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "tests/support/IncludeOrder.h"

namespace bl::test {
namespace {

namespace fs = std::filesystem;

// Upward includes still waiting for their registry, as "file -> included header". Each one that is
// mended must leave this list: a listed edge that no longer occurs fails the test too.
const std::set<std::pair<std::string, std::string>> knownUpward{
};

// The parent of the test folder is the source root. This relies on BL_TEST_DIR having no trailing
// slash, since parent_path() would then only strip the slash and stay in the test folder.
fs::path sourceRoot() { return fs::path(BL_TEST_DIR).parent_path(); }

std::vector<IncludeEdge> scanTree() {
    std::vector<IncludeEdge> found;
    // The game folders come from the order list itself, so a folder added there is scanned without
    // a change here. The platform and app folders are appended by hand.
    std::vector<std::string> folders(gameFolderOrder.begin(), gameFolderOrder.end());
    folders.push_back("platform");
    folders.push_back("app");
    for (const std::string& folder : folders) {
        const fs::path dir = sourceRoot() / folder;
        // A folder that does not exist is passed over, because the directory iterator would throw
        // on it. TheTreeIsScanned keeps a wrong root from passing unnoticed this way.
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The path is made relative to the root with forward slashes, as in "core/Money.cpp",
            // so that its first part is the folder name and it can match the entries of
            // knownUpward on any platform.
            const std::string file = fs::relative(entry.path(), sourceRoot()).generic_string();
            for (auto& edge : upwardIncludes(file, text.str())) found.push_back(std::move(edge));
        }
    }
    return found;
}

TEST(IncludeOrder, NoFolderIncludesOneAboveIt) {
    const auto edges = scanTree();
    std::set<std::pair<std::string, std::string>> seen;
    for (const IncludeEdge& e : edges) {
        // Edges are keyed by file and header without the line number, so a known edge stays known
        // when lines move, and the same include twice in a file counts as one.
        seen.insert({e.file, e.included});
        EXPECT_TRUE(knownUpward.count({e.file, e.included})) << describe(e);
    }
    for (const auto& [file, included] : knownUpward)
        EXPECT_TRUE(seen.count({file, included})) << file << " no longer includes " << included
                                                  << ": take it off the known list";
}

TEST(IncludeOrder, TheTreeIsScanned) {
    // A wrong root would make the check above pass on nothing.
    EXPECT_TRUE(fs::exists(sourceRoot() / "core" / "Money.h"));
    EXPECT_TRUE(fs::exists(sourceRoot() / "player" / "PlayerRaycast.cpp"));
}

// One input for the checker: the path the text pretends to have, the text itself, and how many
// upward edges must be found in it. The file need not exist, as only its path is used.
struct Case {
    const char* file;
    const char* text;
    std::size_t upward;
};

class IncludeOrderCases : public ::testing::TestWithParam<Case> {};

TEST_P(IncludeOrderCases, FindsTheUpwardEdgesOnly) {
    const Case& c = GetParam();
    EXPECT_EQ(upwardIncludes(c.file, c.text).size(), c.upward) << c.file << ": " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Checker, IncludeOrderCases,
    ::testing::Values(Case{"core/Money.cpp", "#include \"player/ItemName.h\"\n", 1},    // up
                      Case{"time/Hungry.cpp", "#include \"desktop/FridgeManager.h\"\n", 1},
                      Case{"time/Hungry.cpp", "  #  include \"incidents/Stripper.h\"\n", 1},
                      Case{"desktop/Prices.cpp", "#include \"time/TimerManager.h\"\n", 0}, // down
                      Case{"incidents/A.cpp", "#include \"core/Money.h\"\n#include \"player/X.h\"\n", 0},
                      Case{"player/A.cpp", "#include \"player/ItemMove.h\"\n", 0},      // same folder
                      Case{"player/A.cpp", "#include \"platform/scene/Scene.h\"\n#include <vector>\n", 0},
                      Case{"player/A.cpp", "// #include \"desktop/Miner.h\" once\n", 0}, // not a directive
                      Case{"platform/scene/A.cpp", "#include \"core/Money.h\"\n", 1},  // platform knows no game
                      Case{"app/A.cpp", "#include \"incidents/Stripper.h\"\n", 0}));

TEST(IncludeOrder, NamesFileLineAndBothFolders) {
    const auto edges = upwardIncludes("core/ItemSaver.cpp", "#include <string>\n\n#include \"player/ItemMove.h\"\n");
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0].line, 3);
    const std::string text = describe(edges[0]);
    EXPECT_NE(text.find("core/ItemSaver.cpp:3"), std::string::npos) << text;
    EXPECT_NE(text.find("core/"), std::string::npos) << text;
    EXPECT_NE(text.find("player/"), std::string::npos) << text;
}

} // namespace
} // namespace bl::test
