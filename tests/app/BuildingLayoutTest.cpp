// The building's generator on a copy of its layout: the shipped layout gives the shipped file, a
// hand-edited output fails the check, and a broken layout is refused with the file and the fault
// named, writing nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/TempAssetDir.h"

namespace bl::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the comparisons of whole files rely on. A file
// that can't be opened reads as empty text.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kLayout = readFile(fs::path(BL_ASSET_DIR) / "building" / "layout.json");

// Each Generator has its own folder, so a run can't see the layout or the output of another case.
struct Generator {
    TempAssetDir dir;

    fs::path layoutFile() const { return dir.path() / "building" / "layout.json"; }
    fs::path output() const { return dir.path() / "templates" / "building.json"; }
    // Runs tools/building/make_building.py on the folder; its exit code, and its error stream.
    int run(std::string* errors = nullptr, bool check = false) const {
        const auto script = fs::path(BL_ASSET_DIR).parent_path() / "tools" / "building" / "make_building.py";
        const auto err = dir.path() / "generator.err";
        // The quotes keep paths with spaces in one piece. Standard output is dropped, and the
        // error stream goes to a file because std::system returns only a status.
        const std::string command = "python3 '" + script.string() + "' --assets '" + dir.path().string() + "'" +
                                    (check ? " --check" : "") + " > /dev/null 2> '" + err.string() + "'";
        const int status = std::system(command.c_str());
        if (errors) *errors = readFile(err);
        // A run that did not exit normally, such as one ended by a signal, gives -1, which matches
        // none of the codes expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Generates once, checks the untouched output, then changes one name in it and checks again. The
// exit code tells the results apart: 0 for a match, 1 for a file that differs.
TEST(BuildingLayout, TheShippedLayoutGivesTheShippedFileAndTheCheckCatchesAHandEdit) {
    Generator g;
    g.dir.write("building/layout.json", kLayout);
    ASSERT_EQ(g.run(), 0);
    EXPECT_EQ(readFile(g.output()), readFile(fs::path(BL_ASSET_DIR) / "templates" / "building.json"));
    EXPECT_EQ(g.run(nullptr, true), 0);
    std::string edited = readFile(g.output());
    // 9 is the length of the name with both its quotes. If the name were absent, replace() would
    // throw on the position find() returns, so the test can't pass without an edit.
    edited.replace(edited.find("\"Ceiling\""), 9, "\"Cieling\"");
    g.dir.write("templates/building.json", edited);
    std::string errors;
    EXPECT_EQ(g.run(&errors, true), 1);
    EXPECT_NE(errors.find("out of date"), std::string::npos) << errors;
    EXPECT_EQ(readFile(g.output()), edited) << "the check writes nothing";
}

// Makes one text replacement in the layout per case and expects exit code 2, with a message that
// names both the layout file and the fault.
TEST(BuildingLayout, ABrokenLayoutIsRefusedWithTheFileAndTheFaultNamed) {
    struct Case {
        const char* what;
        const char* from; // replaced in the shipped layout ...
        const char* to;   // ... by this
        const char* says;
    };
    const Case cases[] = {
        {"not JSON", "\"rooms\": [", "\"rooms\": [[", "not valid JSON"},
        {"a door off every wall", "\"at\": [-9.5, 2.5]", "\"at\": [-9.0, 2.5]", "door BedroomDoor at [-9.0, 2.5] is on no wall of Hallway"},
        {"a room number twice", "\"number\": 9,", "\"number\": 8,", "the numbered rooms must be 1 to 9 once each"},
        {"an empty room", "\"rect\": [-6, -5, 6, 5]", "\"rect\": [6, -5, 6, 5]", "room 0 (Hall): the rectangle"},
        {"a door to no room", "\"rooms\": [\"Hallway\", \"Bedroom\"]", "\"rooms\": [\"Hallway\", \"Bedrom\"]",
         "door BedroomDoor names no room \"Bedrom\""},
        {"a doorway wider than its wall", "\"at\": [-9.5, 2.5], \"width\": 1.2", "\"at\": [-9.5, 2.5], \"width\": 7",
         "does not fit its wall"},
        {"a missing entry", "\"litterPerRoom\": 4,", "", "missing \"litterPerRoom\""},
        {"a volume's component without its type", "{\"type\": \"PayManager\"", "{\"kind\": \"PayManager\"",
         "object CounterPayVolume: \"components\" must be a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generator g;
        std::string text = kLayout;
        const auto at = text.find(c.from);
        // Stops a case whose text is no longer in the layout, which would otherwise run on an
        // unbroken copy. Only the first match is replaced, so each text must lead to the intended
        // entry.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        g.dir.write("building/layout.json", text);
        std::string errors;
        EXPECT_EQ(g.run(&errors), 2);
        EXPECT_NE(errors.find(g.layoutFile().string()), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        // Exactly one line break means the fault is reported as a single message, which a Python
        // traceback would not satisfy.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "one line: " << errors;
        EXPECT_FALSE(fs::exists(g.output()));
    }
    // Nothing is written into this folder, so the layout itself is absent; that is refused with
    // the same code as a broken one.
    Generator none;
    std::string errors;
    EXPECT_EQ(none.run(&errors), 2);
    EXPECT_NE(errors.find("no such file"), std::string::npos) << errors;
}

} // namespace
} // namespace bl::test
