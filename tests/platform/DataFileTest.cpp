// Plain data files read as values: members keep the file's order, whole numbers stay whole, and a file
// that cannot be read or is not JSON is refused with its name.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/scene/DataFile.h"
#include "platform/scene/SceneError.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

TEST(DataFile, ReadsMapsInFileOrderAndKeepsWholeNumbersWhole) {
    TempAssetDir dir;
    const auto file = dir.write("data.json", R"({"b": 2, "a": [1.5, "x", true, null], "c": {"d": -3}})");
    const Value v = DataFile::read(file);
    ASSERT_TRUE(v.isMap());
    ASSERT_EQ(v.asMap().size(), 3u);
    EXPECT_EQ(v.asMap()[0].first, "b");
    EXPECT_EQ(v.asMap()[1].first, "a");
    EXPECT_TRUE(v.member("b")->isInt());
    const ValueList& a = v.member("a")->asList();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_FALSE(a[0].isInt());
    EXPECT_DOUBLE_EQ(a[0].asNumber(), 1.5);
    EXPECT_EQ(a[1].asString(), "x");
    EXPECT_TRUE(a[2].isBool());
    EXPECT_TRUE(a[3].isNone());
    EXPECT_EQ(v.member("c")->member("d")->asNumber(), -3);
}

TEST(DataFile, NamesTheFileThatCannotBeRead) {
    TempAssetDir dir;
    for (const auto& [name, text, says] : {std::tuple{"broken.json", "{\"a\": ", "not valid JSON"},
                                           std::tuple{"huge.json", "{\"price\": 1e400}", "too large"},
                                           std::tuple{"missing.json", "", "cannot open"}}) {
        const auto file = dir.path() / name;
        if (std::string(text).size()) dir.write(name, text);
        try {
            DataFile::read(file);
            ADD_FAILURE() << name;
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), file.string());
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace bl
