// The texts customers post themselves exist in all nine languages, in English word for word.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Language.h"
#include "customers/CustomerTexts.h"
#include "platform/ui/TextCatalog.h"

namespace bl {
namespace {

// Walks the full grid of keys and languages against the shipped text folder. A missing entry ends
// the test at once, while an empty text is only recorded, so one run can report several empty
// ones.
TEST(CustomerTexts, EveryKeyHasAllNineLanguages) {
    TextCatalog catalog;
    catalog.loadFolder(std::filesystem::path(BL_ASSET_DIR) / "text");
    for (std::string_view key : CustomerTexts::all) {
        ASSERT_TRUE(catalog.has(key)) << key;
        for (std::string_view code : Language::codes) {
            const std::string* text = catalog.find(key, code);
            // Has to be fatal, because the next line reads through the pointer.
            ASSERT_NE(text, nullptr) << key << " has no " << code << " text";
            EXPECT_FALSE(text->empty()) << key << " in " << code;
        }
    }
}

// Compares whole strings, so a changed comma or capital letter in the asset fails here. The
// expected texts are written out rather than read from the catalog, which keeps the check
// independent of the file it tests.
TEST(CustomerTexts, TheEnglishReviewsAreTheCustomersOwnWords) {
    TextCatalog catalog;
    catalog.loadFolder(std::filesystem::path(BL_ASSET_DIR) / "text");
    struct Case {
        std::string_view key;
        const char* english;
    };
    // Each entry names Case explicitly because a loop over a bare braced list needs elements of
    // one deducible type.
    for (const Case c : {
             Case{CustomerTexts::cold, "I can't stay here long. Because it's little cold."},
             Case{CustomerTexts::veryCold, "I'm thinking of getting up early because it's cold inside."},
             Case{CustomerTexts::weakFan, "The ventilator could have been a lot cool, though a little nicer. But it's "
                                          "better than none."},
             Case{CustomerTexts::fanCooled, "It was hot, but the ventilator made me cool."},
             Case{CustomerTexts::hot, "It's a little too hot in this place. I started sweating."},
             Case{CustomerTexts::sweltering, "There's a sweltering heat. I can't concentrate on anything."},
             Case{CustomerTexts::uselessFan, "There is a ventilator, but it is useless. Because it's very hot."},
             Case{CustomerTexts::tokenExpensive, "Token price is overly expensive. I couldn't use any machine."},
             Case{CustomerTexts::hit[0], "They hit me when I was not guilty!"},
             Case{CustomerTexts::hit[1], "Don't go here. The owner hit me with a baseball bat."},
             Case{CustomerTexts::hit[2], "The owner hit someone with a baseball bat. RUDE MAN"},
         }) {
        // Asks for English by its code, and the key is printed on failure since the loop has no
        // other marker.
        const std::string* text = catalog.find(c.key, "english");
        ASSERT_NE(text, nullptr) << c.key;
        EXPECT_EQ(*text, c.english) << c.key;
    }
}

} // namespace
} // namespace bl
