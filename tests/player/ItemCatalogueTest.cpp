// Every catalogue entry has a template that loads and is an item of the right kind, as the entry says.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "player/ItemTranslator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/TextCatalog.h"
#include "player/ItemName.h"
#include "player/SetSpecialSpawnPoint.h"
#include "player/Outline.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// Holds the game's catalogue against a running ItemWorld, built anew in each test. An entry's
// identifier leads to its template through itemMove and to its hold point through special;
// spawning the template gives an object whose components are compared with the entry. One test
// pins chosen identifiers to literal values, while others walk all entries, so a new catalogue row
// is covered without touching this code. The last tests cover the change of language and
// identifiers that must not resolve.
constexpr const char* kLanguages[] = {"english", "chinese", "russian", "german", "spanish",
                                     "portuguese", "polish", "french", "turkish"};

// The rules' fixed names: the identifiers whose template or hold point is not the plain one, and
// the groups other Parts compare.
struct FixedRow {
    const char* id;
    const char* templateName;
    const char* group;
    const char* holdPoint;
};
// Literal values, so a change made in both the catalogue and the templates still shows up here.
// Identifiers are lookup keys and must keep their exact spelling, "waterbootle" included. The hold
// point does not follow from the number in the identifier: table4 goes to table2SpawnPoint and
// table6 to table1SpawnPoint.
constexpr FixedRow kFixed[] = {
    {"waterbootle", "foodBottleWater", "food", "foodSetSpawnPoint"},
    {"cola", "foodCola", "food", "foodSetSpawnPoint"},
    {"hotdog", "foodHotDog", "food", "foodSetSpawnPoint"},
    {"hamburger", "foodHamburger", "food", "foodSetSpawnPoint"},
    {"energy", "foodEnergy", "food", "foodSetSpawnPoint"},
    {"chocolate", "foodChocolate", "food", "foodSetSpawnPoint"},
    {"tvtable", "tvTable", "tvtable", "tvTableSetSpawnPoint"},
    {"miner", "btcMiner", "miner", "minerSetSpawnPoint"},
    {"poster", "poster", "poster", "posterSetSpawnPoint"},
    {"table4", "table4", "table", "table2SpawnPoint"},
    {"table6", "table6", "table", "table1SpawnPoint"},
    {"chair6", "chair6", "chair", "chairSpawnPoint2"},
    {"chair8", "chair8", "chair", "chairSpawnPoint"},
    {"ac1", "ac1", "ac", "screenSpawnPoint"},
    {"case3", "case3", "case", "case1SpawnPoint"},
    {"arcade8", "arcade8", "arcademachines", "arcadeSpawnPoint"},
    {"controller2", "controller2", "dualshock", "controllerSpawnPoint"},
    {"tv5", "tv5", "tv", "tvSpawnPoint"},
    {"cfan3", "cfan3", "cfan", "ceilingFanSpawnPoint"},
};

TEST(ItemCatalogue, KeepsTheRulesFixedTemplatesGroupsAndHoldPoints) {
    ItemWorld world;
    for (const FixedRow& row : kFixed) {
        SCOPED_TRACE(row.id);
        const Template* tmpl = world.itemMove->templateOf(row.id);
        // Fatal, since the pointer is dereferenced next; a missing template ends the test at that
        // row.
        ASSERT_NE(tmpl, nullptr);
        EXPECT_EQ(tmpl->name(), row.templateName);
        EXPECT_EQ(world.itemMove->catalogue().find(row.id)->group, row.group);
        GameObject* hold = world.special->GetSpecialPoint(row.id);
        ASSERT_NE(hold, nullptr);
        EXPECT_EQ(hold->name(), row.holdPoint);
    }
}

// Every hold point the catalogue names is one SetSpecialSpawnPoint carries.
TEST(ItemCatalogue, HoldPointsAreSetSpecialSpawnPointsFields) {
    ItemWorld world;
    // Checked in one direction only: a field that the catalogue does not name is not reported.
    for (const std::string& point : world.itemMove->catalogue().holdPoints()) {
        const auto& fields = SetSpecialSpawnPoint::holdPointFields();
        EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.first == point; }))
            << point;
    }
}

TEST(ItemCatalogue, EveryEntryHasAWorkingTemplateHoldPointAndNineNames) {
    ItemWorld world;
    std::set<std::string> englishNames;
    // Without this an empty catalogue would pass, as the loop below would never run.
    ASSERT_FALSE(world.itemMove->catalogue().entries().empty());
    for (const auto& row : world.itemMove->catalogue().entries()) {
        SCOPED_TRACE(row.id);
        const Template* tmpl = world.itemMove->templateOf(row.id);
        ASSERT_NE(tmpl, nullptr);
        EXPECT_EQ(tmpl->name(), row.templateName);

        GameObject& item = world.spawn(row.templateName, {0, 1, 0});
        // The two checks together require the tag "obj" in the catalogue row as well as on the
        // spawned object.
        EXPECT_EQ(item.tag(), "obj");
        EXPECT_EQ(item.tag(), row.tag);
        auto* name = item.getComponent<ItemName>();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->itemID, row.id);
        EXPECT_EQ(name->itemGroup, row.group);
        EXPECT_TRUE(name->specialPos);
        // Along with the next check this rules out a catalogue row with zero stars, even if its
        // template agrees with it.
        EXPECT_GT(name->starPoint, 0);
        EXPECT_FLOAT_EQ(name->starPoint, row.stars);
        EXPECT_FLOAT_EQ(name->itemPrices, row.price);
        // The references held by ItemName must be the very components found on this spawned item,
        // so pointers are compared, not contents.
        EXPECT_EQ(name->mySource, item.getComponent<AudioSource>());
        EXPECT_EQ(name->outline, item.getComponent<Outline>());

        GameObject* hold = world.special->GetSpecialPoint(row.id);
        ASSERT_NE(hold, nullptr);
        EXPECT_EQ(hold->name(), row.holdPoint);

        // The collider may sit on a child here, while the Rigidbody is looked up on the item
        // itself.
        auto* collider = item.getComponentInChildren<Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_NE(item.getComponent<Rigidbody>(), nullptr);
        EXPECT_GE(item.getComponentsInChildren<MeshRenderer>().size(), 2u) << "drawn from several parts";

        auto* translator = item.getComponent<ItemTranslator>();
        ASSERT_NE(translator, nullptr);
        EXPECT_EQ(translator->key, row.nameKey);
        for (const char* lang : kLanguages) {
            const std::string* text = world.engine().texts().find(row.nameKey, lang);
            // Fatal, because the text is dereferenced next. It also covers the English lookup
            // after the loop, since "english" is one of the languages.
            ASSERT_NE(text, nullptr) << lang;
            EXPECT_FALSE(text->empty()) << lang;
        }
        const std::string& english = *world.engine().texts().find(row.nameKey, "english");
        EXPECT_EQ(english, name->itemName);
        // The set lives across all entries, and insert reports false in second when an earlier
        // item already had this name.
        EXPECT_TRUE(englishNames.insert(english).second) << "two items share the name " << english;
    }
}

// Every visible part lies inside the item's collider, so that what the player sees is what rays,
// placement and other bodies meet.
TEST(ItemCatalogue, EveryPartLiesInsideTheItemsCollider) {
    ItemWorld world;
    // Tolerance on each side of the box. With a centre of 0.5 and a size of 1 on an axis, the box
    // runs from 0 to 1 and corners from -0.03 to 1.03 are accepted.
    constexpr float kSlack = 0.03f;
    for (const auto& row : world.itemMove->catalogue().entries()) {
        SCOPED_TRACE(row.id);
        GameObject& item = world.spawn(row.templateName, {0, 10, 0});
        auto* box = item.getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        // These bounds are in the item's own space, which holds because the BoxCollider is taken
        // from the item itself and not from a child.
        const Vec3 lo = box->center() - box->size() * 0.5f, hi = box->center() + box->size() * 0.5f;
        for (auto* r : item.getComponentsInChildren<MeshRenderer>(true)) {
            const Transform& t = r->transform();
            // Each bit of the counter picks a side on one axis: corner 5 is binary 101, so +x, -y,
            // +z. Eight corners are enough, because a box that has all its corners inside another
            // box lies wholly inside it.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{r->offset.x + r->size.x * ((corner & 1) ? 0.5f : -0.5f),
                                 r->offset.y + r->size.y * ((corner & 2) ? 0.5f : -0.5f),
                                 r->offset.z + r->size.z * ((corner & 4) ? 0.5f : -0.5f)};
                // From the part's space to the world and back into the item's space, so the spawn
                // position drops out and a part on a moved or turned child is still measured
                // correctly.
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
    EXPECT_EQ(chair.getComponent<ItemName>()->itemName, *world.engine().texts().find("item.chair6.name", "german"));
    // The chair is already spawned at this point, so its name has to follow a later change of
    // language too, within one frame.
    world.engine().prefs().setString("language", "turkish");
    world.frames(1);
    EXPECT_EQ(chair.getComponent<ItemName>()->itemName, *world.engine().texts().find("item.chair6.name", "turkish"));
}

TEST(ItemCatalogue, IdentifiersOutsideTheCatalogueHaveNoTemplateAndNoHoldPoint) {
    ItemWorld world;
    // Lookup is exact: "Chair1" differs from the chair identifiers by its capital, and "tvTable"
    // is the template name of the identifier "tvtable", not an identifier itself. Adding one of
    // these to the catalogue makes this test fail.
    for (const char* id : {"", "case0", "case7", "table10", "Chair1", "wDoor", "tvTable"}) {
        EXPECT_EQ(world.itemMove->templateOf(id), nullptr) << id;
        EXPECT_EQ(world.special->GetSpecialPoint(id), nullptr) << id;
    }
}

} // namespace
} // namespace bl::test
