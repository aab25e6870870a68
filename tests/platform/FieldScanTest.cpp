// Reading the clips a scene file names without building it: components, template instances' "set"
// overrides and children, each with the place the loader would name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldScan.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TypeInfo.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

// Runs FieldScan::scan over scene files written to a temporary folder. The caller's predicate
// picks fields by their registered FieldInfo, and each match comes back with its object path,
// component, field and the strings set there. The second test checks that unreadable files surface
// as SceneError.
TEST(FieldScan, FindsTheWantedFieldsWhereverTheFileSetsThem) {
    TempAssetDir assets;
    // No template file for "box" is written, so the paths below it come from the scene file alone.
    // The key "Lid:AudioSource.clip" names a child before the colon, giving box/Lid.
    const auto file = assets.write("scenes/s.json", R"({"objects": [
        {"name": "Room", "components": [{"type": "AudioSource", "clip": "hum", "volume": 0.5}],
         "children": [{"name": "Radio", "components": [{"type": "AudioSource", "clip": null}]}]},
        {"template": "box", "set": {"Lid:AudioSource.clip": "creak", "AudioSource.volume": 1},
         "children": [{"name": "Bell", "components": [{"type": "AudioSource", "clip": "ding"}, {"type": "Nobody", "clip": "x"}]}]}
    ]})");
    Engine engine(EngineConfig{});
    const auto found = FieldScan::scan(file, engine.registry(), [](const FieldInfo& f) { return f.refType == "AudioClip"; });

    struct Expected {
        std::string path;
        std::vector<std::string> strings;
    };
    // Results are compared by index, so file order matters. Radio's null clip is still reported,
    // with no strings; both volumes fail the predicate, and the unregistered type Nobody is passed
    // over without an error.
    const std::vector<Expected> expected = {{"Room", {"hum"}}, {"Room/Radio", {}}, {"box/Lid", {"creak"}}, {"box/Bell", {"ding"}}};
    // Stops the test on a mismatch, since the loop indexes both lists by the same counter.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].objectPath, expected[i].path);
        EXPECT_EQ(found[i].component, "AudioSource");
        EXPECT_EQ(found[i].field, "clip");
        EXPECT_EQ(found[i].strings, expected[i].strings) << found[i].objectPath;
    }
}

TEST(FieldScan, ABrokenFileIsASceneErrorNamingIt) {
    TempAssetDir assets;
    const auto file = assets.write("scenes/s.json", "{\"objects\": [1e999]}");
    Engine engine(EngineConfig{});
    try {
        FieldScan::scan(file, engine.registry(), [](const FieldInfo&) { return true; });
        FAIL() << "read";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_NE(e.message().find("too large"), std::string::npos) << e.what();
    }
    // A file that does not exist gives the same error type as one that fails to parse.
    EXPECT_THROW(FieldScan::scan(assets.path() / "none.json", engine.registry(), [](const FieldInfo&) { return true; }),
                 SceneError);
}

} // namespace
} // namespace bl
