// The text catalogue: reading a folder of keyed messages and refusing broken or clashing files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssetDir.h"
#include "platform/ui/TextCatalog.h"
#include "platform/ui/TextError.h"

namespace bl {
namespace {

TEST(TextCatalog, ReadsEveryJsonFileOfTheFolder) {
    TempAssetDir dir;
    dir.write("text/a.json", R"({ "door.open": { "english": "Open", "german": "Öffnen" } })");
    // A key with no languages still counts as a key: "empty" shows up in has() and keys().
    dir.write("text/b.json", R"({ "door.close": { "english": "Close" }, "empty": {} })");
    // This is well-formed catalogue text, so only its extension can keep it out.
    dir.write("text/notes.txt", R"({ "ignored": { "english": "not a text file" } })");

    TextCatalog catalog;
    catalog.loadFolder(dir.path() / "text");

    // Stops the test on null, since the next check dereferences the result of find().
    ASSERT_NE(catalog.find("door.open", "german"), nullptr);
    EXPECT_EQ(*catalog.find("door.open", "german"), "Öffnen");
    EXPECT_EQ(*catalog.find("door.close", "english"), "Close");
    EXPECT_EQ(catalog.find("door.close", "german"), nullptr);
    EXPECT_EQ(catalog.find("door.open", "English"), nullptr) << "language codes are compared exactly";
    EXPECT_EQ(catalog.find("nothing", "english"), nullptr);
    EXPECT_TRUE(catalog.has("empty"));
    EXPECT_FALSE(catalog.has("ignored"));
    // One sorted list over both files: "door.close" from b.json comes before "door.open" from
    // a.json.
    EXPECT_EQ(catalog.keys(), (std::vector<std::string>{"door.close", "door.open", "empty"}));
    EXPECT_EQ(catalog.languagesOf("door.open"), (std::vector<std::string>{"english", "german"}));
    EXPECT_TRUE(catalog.languagesOf("nothing").empty());
}

TEST(TextCatalog, AMissingFolderLoadsNothing) {
    TempAssetDir dir;
    TextCatalog catalog;
    EXPECT_NO_THROW(catalog.loadFolder(dir.path() / "no-such-folder"));
    EXPECT_TRUE(catalog.keys().empty());
}

struct BrokenCase {
    const char* what;
    const char* second; // written after a good first file
    const char* key;    // the key the error must name, "" for none
};

class TextCatalogBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(TextCatalogBroken, ThrowsNamingFileAndKeyAndKeepsNothingOfTheFile) {
    const BrokenCase& c = GetParam();
    TempAssetDir dir;
    dir.write("text/a.json", R"({ "shared": { "english": "first" } })");
    // The returned path is what the error's file() is compared with below.
    const auto bad = dir.write("text/b.json", c.second);

    TextCatalog catalog;
    try {
        catalog.loadFolder(dir.path() / "text");
        // Ends the test here, so the checks after the try block run only once a TextError was
        // caught.
        FAIL() << c.what << ": no TextError";
    } catch (const TextError& e) {
        EXPECT_EQ(e.file(), bad.string()) << c.what;
        EXPECT_EQ(e.key(), c.key) << c.what;
        EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
        // With no key expected there is nothing to look for in quotes, so only the file name is
        // checked in the message.
        if (*c.key) {
            EXPECT_NE(std::string(e.what()).find(std::string("'") + c.key + "'"), std::string::npos) << e.what();
        }
    }
    // In the clash case "fresh" is sound and listed before "shared", so keys must not stay in the
    // catalogue when a later entry of the same file fails.
    EXPECT_FALSE(catalog.has("fresh")) << c.what << ": a failing file leaves none of its keys";
    // The clash is reported against b.json, so a.json has to be read first; its "first" must
    // survive and not become "again".
    EXPECT_EQ(*catalog.find("shared", "english"), "first");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCatalogBroken,
    ::testing::Values(
        BrokenCase{"a key of another file", R"({ "fresh": { "english": "x" }, "shared": { "english": "again" } })", "shared"},
        BrokenCase{"a key twice in one file", R"({ "fresh": { "english": "x" }, "fresh": { "german": "y" } })", "fresh"},
        BrokenCase{"broken JSON", R"({ "fresh": { "english": "x" )", ""},
        BrokenCase{"a number too large for a double", R"({ "fresh": { "english": 1e400 } })", ""},
        BrokenCase{"a text that is no string", R"({ "fresh": { "english": 3 } })", "fresh"},
        BrokenCase{"a key that is no map", R"({ "fresh": "x" })", "fresh"},
        BrokenCase{"a file that is no map", R"([ "fresh" ])", ""}));

} // namespace
} // namespace bl
