// Every catalogue identifier has a template that loads and is an item of the right kind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "player/ItemTranslator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "player/ItemName.h"
#include "player/Outline.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

struct CatalogueRow {
    std::string id;
    std::string templateName; // also the ItemMove field
    std::string group;
    std::string holdPoint;
};

// The catalogue as the shop, the placement rules and the save records know it.
std::vector<CatalogueRow> catalogue() {
    std::vector<CatalogueRow> rows;
    auto family = [&](const std::string& prefix, int count, const std::string& group, auto holdPoint) {
        for (int i = 1; i <= count; ++i) {
            std::string id = prefix + std::to_string(i);
            rows.push_back({id, id, group, holdPoint(i)});
        }
    };
    auto always = [](const char* point) { return [point](int) { return std::string(point); }; };
    family("case", 6, "case", always("case1SpawnPoint"));
    family("table", 9, "table", [](int i) {
        return std::string(i == 4 || i == 5 || i == 9 ? "table2SpawnPoint" : "table1SpawnPoint");
    });
    family("keyboard", 4, "keyboard", always("keyboardSpawnPoint"));
    family("mouse", 4, "mouse", always("mouseSpawnPoint"));
    family("notebook", 4, "notebook", always("notebookSpawnPoint"));
    family("screen", 6, "screen", always("screenSpawnPoint"));
    family("ac", 2, "ac", always("screenSpawnPoint"));
    family("arcade", 8, "arcademachines", always("arcadeSpawnPoint"));
    family("chair", 8, "chair", [](int i) {
        return std::string(i == 4 || i == 6 || i == 7 ? "chairSpawnPoint2" : "chairSpawnPoint");
    });
    family("fan", 2, "fan", always("fanSpawnPoint"));
    family("cfan", 3, "cfan", always("ceilingFanSpawnPoint"));
    family("gameconsole", 4, "gameconsole", always("gameconsoleSpawnPoint"));
    family("controller", 2, "dualshock", always("controllerSpawnPoint"));
    family("tv", 5, "tv", always("tvSpawnPoint"));
    family("headset", 5, "headset", always("headsetSpawnPoint"));
    rows.push_back({"waterbootle", "foodBottleWater", "food", "foodSetSpawnPoint"});
    rows.push_back({"cola", "foodCola", "food", "foodSetSpawnPoint"});
    rows.push_back({"hotdog", "foodHotDog", "food", "foodSetSpawnPoint"});
    rows.push_back({"hamburger", "foodHamburger", "food", "foodSetSpawnPoint"});
    rows.push_back({"energy", "foodEnergy", "food", "foodSetSpawnPoint"});
    rows.push_back({"chocolate", "foodChocolate", "food", "foodSetSpawnPoint"});
    rows.push_back({"poster", "poster", "poster", "posterSetSpawnPoint"});
    rows.push_back({"tvtable", "tvTable", "tvtable", "tvTableSetSpawnPoint"}); // consoles and televisions stand on it
    rows.push_back({"miner", "btcMiner", "miner", "minerSetSpawnPoint"});
    return rows;
}

TEST(ItemCatalogue, EveryIdentifierHasAWorkingTemplateHoldPointAndNineNames) {
    ItemWorld world;
    std::set<std::string> englishNames;
    for (const auto& row : catalogue()) {
        SCOPED_TRACE(row.id);
        const Template* tmpl = world.itemMove->templateOf(row.id);
        ASSERT_NE(tmpl, nullptr);
        EXPECT_EQ(tmpl->name(), row.templateName);

        GameObject& item = world.spawn(row.templateName, {0, 1, 0});
        EXPECT_EQ(item.tag(), "obj");
        auto* name = item.getComponent<ItemName>();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->itemID, row.id);
        EXPECT_EQ(name->itemGroup, row.group);
        EXPECT_TRUE(name->specialPos);
        EXPECT_GT(name->starPoint, 0);
        EXPECT_GT(name->itemPrices, 0);
        EXPECT_EQ(name->mySource, item.getComponent<AudioSource>());
        EXPECT_EQ(name->outline, item.getComponent<Outline>());

        GameObject* hold = world.special->GetSpecialPoint(row.id);
        ASSERT_NE(hold, nullptr);
        EXPECT_EQ(hold->name(), row.holdPoint);

        auto* collider = item.getComponentInChildren<Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_NE(item.getComponent<Rigidbody>(), nullptr);
        EXPECT_GE(item.getComponentsInChildren<MeshRenderer>().size(), 2u) << "drawn from several parts";

        auto* translator = item.getComponent<ItemTranslator>();
        ASSERT_NE(translator, nullptr);
        for (const std::string* text : {&translator->english, &translator->chinese, &translator->russian,
                                        &translator->german, &translator->spanish, &translator->portuguese,
                                        &translator->polish, &translator->french, &translator->turkish})
            EXPECT_FALSE(text->empty());
        EXPECT_EQ(translator->english, name->itemName);
        EXPECT_TRUE(englishNames.insert(translator->english).second) << "two items share the name " << translator->english;
    }
}

// Every visible part lies inside the item's collider, so that what the player sees is what rays,
// placement and other bodies meet.
TEST(ItemCatalogue, EveryPartLiesInsideTheItemsCollider) {
    ItemWorld world;
    constexpr float kSlack = 0.03f;
    for (const auto& row : catalogue()) {
        SCOPED_TRACE(row.id);
        GameObject& item = world.spawn(row.templateName, {0, 10, 0});
        auto* box = item.getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        const Vec3 lo = box->center() - box->size() * 0.5f, hi = box->center() + box->size() * 0.5f;
        for (auto* r : item.getComponentsInChildren<MeshRenderer>(true)) {
            const Transform& t = r->transform();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{r->offset.x + r->size.x * ((corner & 1) ? 0.5f : -0.5f),
                                 r->offset.y + r->size.y * ((corner & 2) ? 0.5f : -0.5f),
                                 r->offset.z + r->size.z * ((corner & 4) ? 0.5f : -0.5f)};
                const Vec3 p = item.transform().inverseTransformPoint(t.transformPoint(local));
                EXPECT_TRUE(p.x >= lo.x - kSlack && p.x <= hi.x + kSlack && p.y >= lo.y - kSlack &&
                            p.y <= hi.y + kSlack && p.z >= lo.z - kSlack && p.z <= hi.z + kSlack)
                    << r->gameObject().name() << " pokes out at " << p.x << ", " << p.y << ", " << p.z;
            }
        }
    }
}

TEST(ItemCatalogue, ItemsShowTheirNameInTheChosenLanguage) {
    ItemWorld world;
    world.engine().prefs().setString("language", "german");
    GameObject& chair = world.spawn("chair6", {0, 1, 0});
    world.frames(1);
    EXPECT_EQ(chair.getComponent<ItemName>()->itemName, chair.getComponent<ItemTranslator>()->german);
}

TEST(ItemCatalogue, IdentifiersOutsideTheCatalogueHaveNoTemplateAndNoHoldPoint) {
    ItemWorld world;
    for (const char* id : {"", "case0", "case7", "table10", "Chair1", "wDoor", "tvTable"}) {
        EXPECT_EQ(world.itemMove->templateOf(id), nullptr) << id;
        EXPECT_EQ(world.special->GetSpecialPoint(id), nullptr) << id;
    }
}

} // namespace
} // namespace bl::test
