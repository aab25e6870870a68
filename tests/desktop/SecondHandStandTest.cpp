// The second-hand stand: what an offer keeps of the item it stands for, and the daily draw of one
// offer per shelf.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "desktop/CheapItems.h"
#include "desktop/SalemanItems.h"
#include "desktop/SalemanManager.h"
#include "player/ItemName.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// A component already marked destroyed may still sit in the object's list, so it is left out; a
// replaced name and its replacement then count as one.
int itemNamesOn(const GameObject& o) {
    int n = 0;
    for (const auto& c : o.components())
        if (dynamic_cast<const ItemName*>(c.get()) && !c->destroyed()) ++n;
    return n;
}

// The fields set on the original differ from the defaults checked at the end, so a value carried
// over would show: the price of 180 has to read 0 afterwards, and qY, set to false, has to read
// true.
TEST(CheapItems, AnOfferKeepsOnlyTheNameIdentifierAndStarsOfItsItem) {
    ItemWorld world;
    auto& o = world.scene().createObject("Offer");
    o.setTag("cheapItems");
    auto& original = o.addComponent<ItemName>();
    original.itemName = "Pilot Office Chair";
    original.itemID = "chair4";
    original.itemGroup = "chair";
    original.starPoint = 3;
    original.itemPrices = 180;
    original._secondHand = true;
    original.requiredTag = true;
    original.requiredItemTag = "floor";
    original.qY = false;
    auto& offer = o.addComponent<CheapItems>();
    // Unlike the item's 180, so the check below can tell the offer's own price from one copied off
    // the item.
    offer._discountedPrice = 90;
    world.scene().activate(o);
    world.frames(1);

    EXPECT_EQ(offer._itemName, "Pilot Office Chair");
    EXPECT_EQ(offer._itemID, "chair4");
    EXPECT_FLOAT_EQ(offer._itemStar, 3);
    EXPECT_FLOAT_EQ(offer._discountedPrice, 90) << "the stand's price is the scene's";

    ASSERT_EQ(itemNamesOn(o), 1);
    // Looked up afresh, because the component behind the reference taken before activation may be
    // destroyed by now.
    ItemName* now = o.getComponent<ItemName>();
    EXPECT_EQ(offer.myItem, now);
    EXPECT_EQ(now->itemName, "Pilot Office Chair");
    EXPECT_EQ(now->itemID, "chair4");
    EXPECT_FLOAT_EQ(now->starPoint, 3);
    // Everything else starts from the defaults.
    EXPECT_EQ(now->itemGroup, "");
    EXPECT_FLOAT_EQ(now->itemPrices, 0);
    EXPECT_FALSE(now->_secondHand);
    EXPECT_FALSE(now->requiredTag);
    EXPECT_EQ(now->requiredItemTag, "");
    EXPECT_TRUE(now->qY);
}

// With no ItemName to read from, the offer has nothing to overwrite its fields with, and it must
// not add a name of its own: myItem stays null and the count stays 0.
TEST(CheapItems, AFoodCounterWithoutAnItemKeepsItsOwnFields) {
    ItemWorld world;
    auto& o = world.scene().createObject("Counter");
    auto& offer = o.addComponent<CheapItems>();
    offer._itemName = "Pizza";
    offer._discountedPrice = 12;
    offer.hungryCounter = 30;
    world.scene().activate(o);
    world.frames(1);
    EXPECT_EQ(offer._itemName, "Pizza");
    EXPECT_EQ(offer.myItem, nullptr);
    EXPECT_EQ(itemNamesOn(o), 0);
}

// Four shelves of 1, 2, 3 and 4 offers, on a hand-made stand.
class StandRig {
public:
    StandRig() {
        Scene& s = world.scene();
        auto& stand = s.createObject("Stand");
        auto& managerObject = s.createObject("SalemanManager");
        manager = &managerObject.addComponent<SalemanManager>();
        // Pointers to the manager's own four references, so that assigning through the array fills
        // the fields and one loop can build all the shelves.
        Ref<SalemanItems>* lists[] = {&manager->itemList1, &manager->itemList2, &manager->itemList3,
                                  &manager->itemList4};
        for (int shelf = 0; shelf < 4; ++shelf) {
            auto& shelfObject = s.createObject("Shelf" + std::to_string(shelf + 1), &managerObject);
            *lists[shelf] = &shelfObject.addComponent<SalemanItems>();
            // Shelf index 2 runs i from 0 to 2 and gets Offer31, Offer32 and Offer33; the
            // differing sizes let the tests tell the shelves apart.
            for (int i = 0; i <= shelf; ++i) {
                auto& o = s.createObject("Offer" + std::to_string(shelf + 1) + std::to_string(i + 1), &stand);
                o.setTag("cheapItems");
                auto& name = o.addComponent<ItemName>();
                name.itemName = o.name();
                name.itemID = "chair1";
                auto& offer = o.addComponent<CheapItems>();
                offer.itemNumber = shelf + 1;
                (*lists[shelf])->Items.push_back(&offer);
            }
        }
        // The stand goes first, so the offers are set up by the time the manager, on its own
        // activation, makes the first draw among them.
        s.activate(stand);
        s.activate(managerObject);
    }

    // The names of the offers on show, shelf by shelf.
    std::vector<std::vector<std::string>> shown() const {
        // Keeps one entry per shelf even if nothing is on show there, so index 3 means shelf 4 in
        // every result.
        std::vector<std::vector<std::string>> out;
        for (SalemanItems* list : {manager->itemList1, manager->itemList2, manager->itemList3, manager->itemList4}) {
            out.emplace_back();
            for (CheapItems* offer : list->Items)
                if (offer->gameObject().activeSelf()) out.back().push_back(offer->gameObject().name());
        }
        return out;
    }

    ItemWorld world;
    SalemanManager* manager = nullptr;
};

TEST(SalemanManager, FromCreationEachShelfShowsExactlyOneOffer) {
    StandRig rig;
    EXPECT_EQ(SalemanManager::Instance, rig.manager);
    for (const auto& shelf : rig.shown()) EXPECT_EQ(shelf.size(), 1u);
}

TEST(SalemanManager, EveryNewDrawShowsOnePerShelfAndInTimeEveryOffer) {
    StandRig rig;
    std::vector<std::set<std::string>> seen(4);
    // If the four offers of shelf 4 are equally likely, a given one is missed in all 60 draws with
    // a chance of 0.75 to the 60th, about 3 in 100 million, so the test can rely on chance.
    for (int day = 0; day < 60; ++day) {
        rig.manager->OpenNewItems();
        const auto shown = rig.shown();
        for (int shelf = 0; shelf < 4; ++shelf) {
            // An ASSERT, since front() below must not be called on an empty shelf.
            ASSERT_EQ(shown[shelf].size(), 1u) << "day " << day << " shelf " << shelf + 1;
            seen[shelf].insert(shown[shelf].front());
        }
    }
    for (int shelf = 0; shelf < 4; ++shelf)
        EXPECT_EQ(seen[shelf].size(), static_cast<std::size_t>(shelf + 1)) << "shelf " << shelf + 1;
}

TEST(SalemanManager, ABoughtOfferStaysAwayUntilTheNextDraw) {
    StandRig rig;
    // The player buys the offer of shelf 4: the stand hides it.
    CheapItems* bought = nullptr;
    // Exactly one offer per shelf is active after a draw, so the loop ends with that one.
    for (CheapItems* offer : rig.manager->itemList4->Items)
        if (offer->gameObject().activeSelf()) bought = offer;
    ASSERT_NE(bought, nullptr);
    bought->gameObject().setActive(false);
    // Two seconds of frames give any per-frame work the chance to bring the offer back; only the
    // explicit draw may do so.
    rig.world.seconds(2);
    EXPECT_TRUE(rig.shown()[3].empty());
    rig.manager->OpenNewItems();
    EXPECT_EQ(rig.shown()[3].size(), 1u);
}

} // namespace
} // namespace bl::test
