// The game's own text files: every message the code asks for exists in all nine languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Language.h"
#include "core/TextKeys.h"
#include "platform/ui/TextCatalog.h"

namespace bl {
namespace {

TEST(TextAssets, EveryKeyTheCodeUsesHasAllNineLanguages) {
    TextCatalog catalog;
    catalog.loadFolder(std::filesystem::path(BL_ASSET_DIR) / "text");
    for (std::string_view key : TextKeys::all) {
        ASSERT_TRUE(catalog.has(key)) << key;
        for (std::string_view code : Language::codes) {
            const std::string* text = catalog.find(key, code);
            ASSERT_NE(text, nullptr) << key << " has no " << code << " text";
            EXPECT_FALSE(text->empty()) << key << " in " << code;
        }
    }
}

} // namespace
} // namespace bl
