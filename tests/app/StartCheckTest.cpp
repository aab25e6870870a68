// The executable checks the shipped files before anything plays: with one of them gone it names what
// is missing in one line and stops with exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/StartCheck.h"
#include "platform/scene/EdgeError.h"
#include "tests/app/ScenarioFixture.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// The baseline for the tests below: with the assets unchanged the check throws nothing, so a throw
// there comes from the one thing each case alters.
TEST(StartCheck, TheShippedAssetsPass) {
    auto engine = test::gameEngine();
    EXPECT_NO_THROW(StartCheck::run(*engine));
}

// Goes through the real binary instead of calling StartCheck::run, because the exit code and the
// printed line exist only there.
TEST(StartCheck, TheExecutableNamesAMissingShippedFileAndStops) {
    struct Case {
        const char* removed; // below the asset folder
        // Every fragment must appear in the output; their order is not checked.
        std::vector<std::string> says;
    };
    // The file named first is not always the one removed: without scenes/game.json the message
    // starts from scenes.json, which lists it.
    const Case cases[] = {
        {"text/ray.json", {"text key(s) the game uses are missing", "'ray.open_door'", "more"}},
        {"sounds/crowd.wav", {"sounds/crowd.wav: missing 1 sound file(s): crowd.wav (for game.json"}},
        {"scenes/game.json", {"scenes.json: scene 1 is 'game.json', and there is no such file"}},
        {"scenes/scenes.json", {"scenes.json: missing: the list of scenes"}},
        {"input/bindings.json", {"bindings.json: missing: the input bindings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // Each case gets its own full copy, so exactly one file is missing and the source assets
        // are never touched.
        test::TempDir dir;
        const fs::path assets = dir.path() / "assets";
        fs::copy(BL_ASSET_DIR, assets, fs::copy_options::recursive);
        // fs::remove returns false when there was nothing to remove, so an outdated path in the
        // table stops the test here instead of running against complete assets.
        ASSERT_TRUE(fs::remove(assets / c.removed));
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before the binary reads it.
        std::ofstream(dir.path() / "run.scn") << "set pref.int:x 3\n";
        const auto r = test::runBinary("--scenario " + (dir.path() / "run.scn").string() + " --assets " +
                                       assets.string() + " --prefs " + (dir.path() / "prefs.db").string());
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(r.output.starts_with("bytelounge: " + assets.string())) << r.output;
        for (const auto& s : c.says) EXPECT_NE(r.output.find(s), std::string::npos) << s << " in " << r.output;
        // The first newline must also be the last character: in "abc\n" it is found at 3, and the
        // size is 4. Empty output would match too, since size() - 1 wraps round to npos, but the
        // prefix check above rules that out.
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
    }
}

TEST(StartCheck, ASoundFileMissingForATemplateIsNamedWithTheTemplate) {
    test::TempDir dir;
    const fs::path assets = dir.path() / "assets";
    fs::copy(BL_ASSET_DIR, assets, fs::copy_options::recursive);
    // The template asks for a clip that has no sound file. The error must give the path looked
    // for, sounds/noSuchHorn.wav, and also lead back to the template file, its name and the
    // component field.
    std::ofstream(assets / "templates" / "zz_horn.json")
        << R"({"name": "Horn", "components": [{"type": "AudioSource", "clip": "noSuchHorn"}]})";
    EngineConfig config;
    config.assetDir = assets;
    auto engine = makeGameEngine(std::move(config));
    try {
        StartCheck::run(*engine);
        FAIL() << "passed";
    } catch (const EdgeError& e) {
        EXPECT_EQ(e.fileName(), (assets / "sounds" / "noSuchHorn.wav").string());
        EXPECT_NE(e.message().find("zz_horn.json 'Horn' AudioSource.clip"), std::string::npos) << e.what();
    }
}

TEST(StartCheck, AMissingIconFontOrGlyphIsOneMessageNamingIt) {
    auto engine = test::gameEngine();
    // Each case swaps one of these two paths for a nonexistent one and keeps the other real, so
    // the message can only be about the swapped one.
    const IconFont::Files real = IconFont::Files::installed();
    struct Case {
        IconFont::Files files;
        fs::path names;
        const char* says;
    };
    const Case cases[] = {
        {{"/nonexistent/Icons.ttf", real.codepoints}, "/nonexistent/Icons.ttf",
         "missing: the icon font (Debian package fonts-material-design-icons-iconfont)"},
        {{real.font, "/nonexistent/codepoints"}, "/nonexistent/codepoints", "missing: the icon font's code points (Debian package fonts-material-design-icons-iconfont)"},
    };
    for (const Case& c : cases) {
        try {
            StartCheck::run(*engine, c.files);
            // ADD_FAILURE records the failure and carries on, so the second case still runs; FAIL
            // would return from the test.
            ADD_FAILURE() << "passed without " << c.names;
        } catch (const EdgeError& e) {
            EXPECT_EQ(e.fileName(), c.names.string());
            EXPECT_EQ(e.message(), c.says);
            EXPECT_EQ(e.exitCode(), 2);
        }
    }

    test::TempDir dir;
    const fs::path assets = dir.path() / "assets";
    fs::copy(BL_ASSET_DIR, assets, fs::copy_options::recursive);
    // A plain string names a shape and an object with "icon" names a glyph. "tick" is valid and is
    // not counted, which leaves 2, and the shape is listed before the icon although "lock" stands
    // earlier in the file.
    std::ofstream(assets / "ui" / "pictures.json") << R"({"tick": "tick", "lock": {"icon": "no_such_glyph"}, "x": "no-shape"})";
    EngineConfig config;
    config.assetDir = assets;
    auto other = makeGameEngine(std::move(config));
    try {
        StartCheck::run(*other);
        ADD_FAILURE() << "passed with an unknown glyph";
    } catch (const EdgeError& e) {
        EXPECT_EQ(e.fileName(), (assets / "ui" / "pictures.json").string());
        EXPECT_EQ(e.message(), "2 picture(s) name no known shape or icon: x (shape 'no-shape'), lock (icon 'no_such_glyph')");
    }
}

} // namespace
} // namespace bl
