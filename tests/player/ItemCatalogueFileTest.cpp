// A broken catalogue file is refused with the file and the entry named: by the game's reader, by the
// executable's start-up check and by every generator that reads it.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRegistry.h"
#include "platform/scene/SceneError.h"
#include "player/ItemCatalogue.h"
#include "tests/player/CatalogueFixture.h"

namespace bl::test {
namespace {

// Runs catalogue texts through the reader, the engine's construction and two generators, and
// checks what each reports. Most texts start from this good one: its ITEM placeholder takes a
// second item, either kTv as it stands or kTv with one edit from kBroken. Each test writes the
// result as catalogue.json through a CatalogueFixture and then loads it. The same expected words
// are sought in the reader's exception and in the generators' error text, so a change of wording
// must reach both.
constexpr const char* kGood = R"({
  "holdPoints": ["chairSpawnPoint", "tvSpawnPoint"],
  "pages": [{"name": "chairPanel", "button": "ButtonCHAIR", "title": "shop.page.chairPanel"}],
  "items": [
    {"id": "chair1", "template": "chair1", "family": "chairs", "variant": 1, "tag": "obj", "group": "chair",
     "holdPoint": "chairSpawnPoint", "price": 75, "stars": 1.5, "name": "item.chair1.name",
     "page": "chairPanel", "pageOrder": 1, "orderSpeed": 10, "desc": "item.chair1.desc"},
    ITEM
  ]
})";

// The second item, written as each case has it.
std::string catalogueWith(const std::string& item) {
    // The search is case-sensitive, so "items" and "item.chair1.name" are passed over and the
    // placeholder is the first match. An upper-case ITEM placed earlier in kGood would be replaced
    // instead.
    std::string text = kGood;
    text.replace(text.find("ITEM"), 4, item);
    return text;
}

// Valid as it stands: with no page it is simply not sold, and then needs no pageOrder, orderSpeed
// or desc.
constexpr const char* kTv = R"({"id": "tv1", "template": "tv1", "family": "televisions", "variant": 1,
     "tag": "obj", "group": "tv", "holdPoint": "tvSpawnPoint", "price": 450, "stars": 1, "name": "item.tv1.name"})";

// One edit of kTv and the words it must provoke. The from text has to occur in kTv letter for
// letter, spaces included; otherwise find gives npos and replace throws std::out_of_range.
struct BrokenCase {
    const char* what;
    const char* from; // replaced in kTv ...
    const char* to;   // ... by this
    const char* says; // the message names the entry and this
};

// Entries count from 0, so chair1 is item 0 and the edited one is item 1. The quoted name is the
// identifier after the edit, which is why the duplicate case says 'chair1'. The first case also
// removes the comma after the group, so the text stays valid JSON and fails for the missing field
// alone. Another test picks a row by index, so new rows belong at the end.
const BrokenCase kBroken[] = {
    {"missing field", R"("group": "tv", )", "", "item 1 'tv1': missing field 'group'"},
    {"duplicate identifier", R"("id": "tv1")", R"("id": "chair1")", "item 1 'chair1': duplicate identifier"},
    {"unknown hold point", R"("holdPoint": "tvSpawnPoint")", R"("holdPoint": "sofaSpawnPoint")",
     "item 1 'tv1': unknown hold point 'sofaSpawnPoint'"},
    {"unknown page", R"("name": "item.tv1.name")",
     R"("name": "item.tv1.name", "page": "tvPanel", "pageOrder": 1, "orderSpeed": 12, "desc": "item.tv1.desc")",
     "item 1 'tv1': unknown page 'tvPanel'"},
    {"a sold item without its order", R"("name": "item.tv1.name")", R"("name": "item.tv1.name", "page": "chairPanel")",
     "item 1 'tv1': missing field 'pageOrder'"},
    {"wrong type", R"("price": 450)", R"("price": "450")", "item 1 'tv1': field 'price'"},
};

std::string broken(const BrokenCase& c) {
    std::string item = kTv;
    item.replace(item.find(c.from), std::string(c.from).size(), c.to);
    return catalogueWith(item);
}

TEST(CatalogueFile, AWellFormedCatalogueReadsInOrder) {
    CatalogueFixture assets;
    assets.write("catalogue.json", catalogueWith(kTv));
    const ItemCatalogue c = ItemCatalogue::load(assets.catalogueFile());
    // Fatal on a wrong count, because the next line indexes the second entry.
    ASSERT_EQ(c.entries().size(), 2u);
    EXPECT_EQ(c.entries()[1].id, "tv1");
    EXPECT_EQ(c.find("chair1")->page, "chairPanel");
    EXPECT_EQ(c.find("chair1")->pageOrder, 1);
    EXPECT_TRUE(c.find("tv1")->page.empty()) << "not sold in the shop";
    EXPECT_EQ(c.pageOfButton("ButtonCHAIR")->name, "chairPanel");
    EXPECT_EQ(c.pageOfButton("ButtonTVLCD"), nullptr);
}

TEST(CatalogueFile, TheReaderNamesTheFileAndTheEntry) {
    CatalogueFixture assets;
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.what);
        assets.write("catalogue.json", broken(c));
        try {
            ItemCatalogue::load(assets.catalogueFile());
            // Reached only when load returns without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), assets.catalogueFile().string());
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(CatalogueFile, BrokenJsonAndMissingListsAreRefused) {
    CatalogueFixture assets;
    // The first text breaks off inside a list and cannot be parsed. The second has two of the
    // three lists, so only 'items' is left to report. The third is valid JSON but an array, and is
    // reported as lacking 'holdPoints'.
    for (const auto& [text, says] : {std::pair{"{\"items\": [", "not valid JSON"},
                                     std::pair{"{\"holdPoints\": [], \"pages\": []}", "missing list 'items'"},
                                     std::pair{"[]", "missing list 'holdPoints'"}}) {
        assets.write("catalogue.json", text);
        try {
            ItemCatalogue::load(assets.catalogueFile());
            ADD_FAILURE() << text;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("catalogue.json"), std::string::npos) << e.what();
        }
    }
}

// The executable builds its engine through makeGameEngine: a broken catalogue stops it there, before
// any scene is loaded, with the same message.
TEST(CatalogueFile, TheGameDoesNotStartOnABrokenCatalogue) {
    CatalogueFixture assets;
    // Row 2 is the unknown hold point, whose message is expected below.
    assets.write("catalogue.json", broken(kBroken[2]));
    EngineConfig config;
    config.assetDir = assets.path();
    try {
        makeGameEngine(std::move(config));
        ADD_FAILURE() << "started";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown hold point 'sofaSpawnPoint'"), std::string::npos) << e.what();
    }
}

TEST(CatalogueFile, TheGeneratorsNameTheFileAndTheEntry) {
    CatalogueFixture assets;
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.what);
        assets.write("catalogue.json", broken(c));
        // Both generators must refuse every case, even one about a field that only the other might
        // seem to need.
        for (const char* generator : {"make_templates", "make_shop"}) {
            std::string errors;
            EXPECT_EQ(assets.generate(generator, &errors), 2) << generator;
            EXPECT_NE(errors.find(assets.catalogueFile().string()), std::string::npos) << generator << ": " << errors;
            EXPECT_NE(errors.find(c.says), std::string::npos) << generator << ": " << errors;
        }
    }
}

} // namespace
} // namespace bl::test
