// Adding a sellable item is one catalogue entry and its texts: after the generators have run on a
// fixture catalogue with a ninth chair, the chair is sold on its page, unpacks from its box, is a
// placeable chair and is named in nine languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PrefKeys.h"
#include "desktop/BuyButton.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextCatalog.h"
#include "player/ItemName.h"
#include "tests/player/CatalogueFixture.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// Runs the content generators once over a fixture catalogue that has been given one more entry,
// then checks what they produced in a running world. The suite setup splices kEntry into
// catalogue.json and writes kTexts beside the other texts, so both edits are on disk before a
// generator reads them. Each test then gets its own ItemWorld loading from that folder. Between
// them the tests follow the item from its shop card and delivered box, through its template and
// hold point, to its displayed name in each of kLanguages.
constexpr const char* kLanguages[] = {"english", "chinese", "russian", "german", "spanish",
                                     "portuguese", "polish", "french", "turkish"};

// The expected numbers in the tests come from here: price 360, 4.5 stars, page order 9. The text
// ends in a comma because it is inserted in front of another entry, which keeps the JSON list
// valid.
constexpr const char* kEntry =
    R"(    {"id": "chair9", "template": "chair9", "family": "chairs", "variant": 9, "tag": "obj", "group": "chair", )"
    R"("holdPoint": "chairSpawnPoint2", "price": 360, "stars": 4.5, "name": "item.chair9.name", )"
    R"("page": "chairPanel", "pageOrder": 9, "orderSpeed": 10, "desc": "item.chair9.desc"},)";

// The two keys must match the "name" and "desc" of kEntry, since the entry refers to its texts
// only by key. The English name is also what the shop card is expected to show.
constexpr const char* kTexts = R"({
  "item.chair9.name": {"english": "Throne Office Chair", "chinese": "Throne 办公椅", "russian": "Офисное кресло Throne",
    "german": "Bürostuhl Throne", "spanish": "Silla de oficina Throne", "portuguese": "Cadeira de escritório Throne",
    "polish": "Krzesło biurowe Throne", "french": "Chaise de bureau Throne", "turkish": "Throne Ofis Sandalyesi"},
  "item.chair9.desc": {"english": "Throne: a seat fit for the cafe's best table.", "chinese": "Throne：配得上最好桌子的座椅。",
    "russian": "Throne: кресло для лучшего стола кафе.", "german": "Throne: ein Sitz für den besten Tisch des Cafés.",
    "spanish": "Throne: un asiento para la mejor mesa.", "portuguese": "Throne: um assento para a melhor mesa.",
    "polish": "Throne: siedzisko na najlepsze biurko.", "french": "Throne : un siège pour la meilleure table.",
    "turkish": "Throne: Kafenin en iyi masasına yakışan koltuk."}
})";

class ExtraCatalogueItem : public ::testing::Test {
protected:
    // Runs once before the first test object is built, so the generators are not repeated for each
    // test. The order matters: edit the catalogue, add the texts, then generate.
    static void SetUpTestSuite() {
        fixture = std::make_unique<CatalogueFixture>();
        std::string catalogue = fixture->read("catalogue.json");
        // The search text includes the four leading spaces, so the new entry lands at the start of
        // fan1's line and that line keeps its indentation. Any change of spacing in the catalogue
        // makes the search fail here.
        const auto at = catalogue.find("    {\"id\": \"fan1\"");
        ASSERT_NE(at, std::string::npos);
        catalogue.insert(at, std::string(kEntry) + "\n");
        fixture->write("catalogue.json", catalogue);
        fixture->write("text/zz_extra.json", kTexts);
        // A non-zero result stops the setup and reports the generator's name with its error
        // output.
        for (const char* generator : {"make_templates", "make_shop"}) {
            std::string errors;
            ASSERT_EQ(fixture->generate(generator, &errors), 0) << generator << ": " << errors;
        }
    }
    static void TearDownTestSuite() { fixture.reset(); }
    // Static because it initialises the member world. It needs the fixture to exist already, which
    // the suite setup guarantees.
    static EngineConfig onFixture() {
        EngineConfig config;
        config.assetDir = fixture->path();
        return config;
    }

    static inline std::unique_ptr<CatalogueFixture> fixture;
    ItemWorld world{onFixture()};
};

TEST_F(ExtraCatalogueItem, IsSoldOnItsPageAfterTheOthersAndDeliversItsBox) {
    GameObject& window = world.spawn("shopWindow", {0, 0, 0});
    GameObject* page = window.findChild("Pages/chairPanel");
    ASSERT_NE(page, nullptr);
    const int cards = page->transform().childCount();
    ASSERT_GT(cards, 1);
    // Page order 9 should put the new card behind the others, so the last child is the one
    // examined.
    GameObject& card = page->transform().child(cards - 1)->gameObject();
    auto* buy = card.getComponent<BuyButton>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->itemID, "chair9");
    EXPECT_EQ(buy->value, 360);
    EXPECT_FLOAT_EQ(buy->starValue, 4.5f);
    EXPECT_EQ(buy->productName, "Throne Office Chair");

    world.engine().prefs().setFloat(PrefKeys::money, 1000);
    page->setActive(true);
    world.frames(1);
    ASSERT_TRUE(buy->button->click());
    // One second more than the entry's orderSpeed of 10, so the box has arrived. The purchase
    // leaves 1000 - 360 = 640.
    world.seconds(11);
    const auto boxes = world.tagged("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getComponent<ItemName>()->itemID, "chair9");
    EXPECT_FLOAT_EQ(world.engine().prefs().getFloat(PrefKeys::money), 640);
}

TEST_F(ExtraCatalogueItem, UnpacksIntoAPlaceableChairHeldAtItsOwnPoint) {
    const Template* tmpl = world.itemMove->templateOf("chair9");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->name(), "chair9");
    GameObject& chair = world.templates().spawn(world.scene(), *tmpl, {0, 1, 0}, Quat::identity());
    EXPECT_EQ(chair.tag(), "obj");
    const auto* name = chair.getComponent<ItemName>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->itemID, "chair9");
    EXPECT_EQ(name->itemGroup, "chair");
    EXPECT_TRUE(name->requiredTag);
    EXPECT_EQ(name->requiredItemTag, "floor");
    EXPECT_TRUE(name->specialPos);
    // The hold point is looked up by item id and must be the one named in kEntry.
    GameObject* hold = world.special->GetSpecialPoint("chair9");
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->name(), "chairSpawnPoint2");
}

TEST_F(ExtraCatalogueItem, IsNamedInNineLanguages) {
    GameObject& chair = world.spawn("chair9", {0, 1, 0});
    for (const char* lang : kLanguages) {
        SCOPED_TRACE(lang);
        const std::string* text = world.engine().texts().find("item.chair9.name", lang);
        ASSERT_NE(text, nullptr);
        // The chair already exists when the language changes, so its name has to follow the
        // preference within one frame.
        world.engine().prefs().setString(PrefKeys::language, lang);
        world.frames(1);
        EXPECT_EQ(chair.getComponent<ItemName>()->itemName, *text);
    }
}

} // namespace
} // namespace bl::test
