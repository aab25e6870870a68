// The shop window as shipped: one card per item the shop sells, on its family's page, priced and
// starred as the item itself, each card's buy button wired to its own card, every text in nine
// languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/DescTranslator.h"
#include "core/PrefKeys.h"
#include "core/TxtTranslator.h"
#include "desktop/BuyButton.h"
#include "desktop/shop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextCatalog.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "player/ItemCatalogue.h"
#include "player/ItemName.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// Posters share one item ID but have a card per picture, the one exception to one card per item.
constexpr int kPosterPictures = 10;

class ShopWindowTest : public ::testing::Test {
protected:
    // Spawns the window template anew for each test and groups its cards by item ID. The search
    // has to include inactive objects, because the pages start hidden and their cards would
    // otherwise be missed. The stored pointers belong to the world and are valid only as long as
    // it lives.
    void SetUp() override {
        window = &world.templates().spawn(world.scene(), world.templates().get("shopWindow"), {}, Quat::identity());
        pages = window->findChild("Pages");
        ASSERT_NE(pages, nullptr);
        for (BuyButton* c : window->getComponentsInChildren<BuyButton>(true)) cardsById[c->itemID].push_back(c);
    }

    // The page a card sits on: the child of "Pages" above it.
    std::string pageOf(const BuyButton& c) const {
        // Climbs until the parent is "Pages". A card placed elsewhere in the window runs out of
        // parents instead and gives an empty name, which matches no page.
        const GameObject* o = &c.gameObject();
        while (o->parent() && o->parent() != pages) o = o->parent();
        return o->parent() == pages ? o->name() : "";
    }

    // The translator's text, under its key, exists in all nine languages.
    bool nineTexts(const Translator& t) {
        // Without a key there is nothing to look up, so an untranslated label fails here. A text
        // that is present but empty counts as missing too.
        if (t.key.empty()) return false;
        for (const char* lang : {"english", "chinese", "russian", "german", "spanish", "portuguese", "polish",
                                 "french", "turkish"}) {
            const std::string* text = world.engine().texts().find(t.key, lang);
            if (!text || text->empty()) return false;
        }
        return true;
    }

    ItemWorld world;
    GameObject* window = nullptr;
    GameObject* pages = nullptr;
    std::map<std::string, std::vector<BuyButton*>> cardsById;
};

TEST_F(ShopWindowTest, HasTheCataloguesPagesInOrderHiddenAtStart) {
    const auto& catalogue = world.itemMove->catalogue().pages();
    // An ASSERT, because the loop below uses the catalogue's index to fetch the child at the same
    // position.
    ASSERT_EQ(static_cast<std::size_t>(pages->transform().childCount()), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const GameObject& page = pages->transform().child(static_cast<int>(i))->gameObject();
        EXPECT_EQ(page.name(), catalogue[i].name);
        EXPECT_FALSE(page.activeSelf()) << page.name();
    }
    EXPECT_NE(window->getComponent<shop>()->moneyTxt, nullptr);
}

TEST_F(ShopWindowTest, EverySoldItemHasOneCardMatchingTheItem) {
    std::size_t sold = 0;
    for (const ItemCatalogue::Entry& e : world.itemMove->catalogue().entries()) {
        const std::string id(e.id);
        // The item is spawned from its template so that price, stars and name are compared with
        // the real item, not with a second list.
        GameObject& item = world.spawn(e.templateName, {0, 0, 0});
        const ItemName* name = item.getComponent<ItemName>();
        ASSERT_NE(name, nullptr) << id;
        // Looking up an ID without cards adds an empty list to the map. That is harmless here: the
        // empty list passes for unsold items, fails the count for sold ones, and adds nothing to
        // the total below.
        const auto& cards = cardsById[id];
        if (e.page.empty()) {
            EXPECT_TRUE(cards.empty()) << id << " is not sold in the shop";
            world.templates().despawn(item);
            continue;
        }
        sold += cards.size();
        EXPECT_EQ(cards.size(), id == "poster" ? kPosterPictures : 1u) << id;
        for (const BuyButton* c : cards) {
            EXPECT_EQ(pageOf(*c), e.page) << id;
            EXPECT_EQ(c->orderSpeed, e.orderSpeed) << id;
            EXPECT_FLOAT_EQ(static_cast<float>(c->value), name->itemPrices) << id;
            EXPECT_FLOAT_EQ(c->starValue, name->starPoint) << id;
            EXPECT_EQ(c->productName, name->itemName) << id;
            EXPECT_EQ(c->isPosterButton, id == "poster") << id;
            // The speed is what fills the delivery bar; at 0 it would stand still and the box
            // would not come.
            EXPECT_GT(c->orderSpeed, 0) << id;
        }
        // Only now may the item go, since name points into it.
        world.templates().despawn(item);
    }
    std::size_t cardCount = 0;
    for (const auto& [id, cards] : cardsById) cardCount += cards.size();
    // The loop above starts from the catalogue and cannot see a card whose ID is not in it. Such a
    // card raises this total but not the number sold.
    EXPECT_EQ(cardCount, sold) << "every card sells a catalogue item";
}

// On each page the cards stand in the catalogue's page order, each in its own place.
TEST_F(ShopWindowTest, CardsFollowTheCataloguesPageOrder) {
    for (const ItemCatalogue::Page& page : world.itemMove->catalogue().pages()) {
        std::vector<const ItemCatalogue::Entry*> sold;
        for (const auto& e : world.itemMove->catalogue().entries())
            if (e.page == page.name) sold.push_back(&e);
        // A stable sort keeps entries with the same page order in the catalogue's own sequence, so
        // the expected list does not depend on the sort's inner workings.
        std::stable_sort(sold.begin(), sold.end(), [](auto* a, auto* b) { return a->pageOrder < b->pageOrder; });
        std::vector<std::string> expected, shown;
        for (const auto* e : sold) expected.push_back(e->id);
        std::set<std::pair<float, float>> places;
        const GameObject& pageObject = *pages->findChild(page.name);
        for (int i = 0; i < pageObject.transform().childCount(); ++i) {
            const GameObject& card = pageObject.transform().child(i)->gameObject();
            const BuyButton* c = card.getComponent<BuyButton>();
            ASSERT_NE(c, nullptr) << card.path();
            // Neighbouring cards with the same ID count once, so the ten posters match their
            // single catalogue entry. Posters split up by another card would appear twice and fail
            // the comparison.
            if (shown.empty() || shown.back() != c->itemID) shown.push_back(c->itemID);
            const Vec3 at = card.getComponent<Panel>()->offsetPosition;
            // insert reports false for a position already in the set, which means two cards share
            // one place.
            EXPECT_TRUE(places.insert({at.x, at.y}).second) << card.path() << " sits on another card";
        }
        EXPECT_EQ(shown, expected) << page.name;
    }
}

// Clicking each card's buy button starts that card's own order; a poster card orders its own picture.
TEST_F(ShopWindowTest, EveryBuyButtonOrdersItsOwnCard) {
    // Enough for all the cards together, so no click is refused for lack of money.
    world.engine().prefs().setFloat(PrefKeys::money, 1e6f);
    for (const auto& [id, cards] : cardsById) {
        for (BuyButton* c : cards) {
            GameObject& page = *pages->findChild(pageOf(*c));
            // The page is shown for the click, as its cards are inactive while it is hidden. No
            // frames are stepped, so the orders start but do not deliver.
            page.setActive(true);
            ASSERT_NE(c->button, nullptr) << c->gameObject().path();
            EXPECT_TRUE(c->button->click()) << c->gameObject().path();
            EXPECT_TRUE(c->order) << c->gameObject().path();
            if (c->isPosterButton) {
                // Ties the button's picture number to the card's object name: the card "poster3"
                // has to order picture 3.
                EXPECT_EQ("poster" + std::to_string(c->posterCount), c->gameObject().name());
            }
            page.setActive(false);
        }
    }
    // Shows that the clicks really charged the store and did not just set the order flags.
    EXPECT_LT(world.engine().prefs().getFloat(PrefKeys::money), 1e6f);
}

TEST_F(ShopWindowTest, EveryCardNamesAndDescribesItsItemInNineLanguages) {
    for (const auto& [id, cards] : cardsById) {
        for (const BuyButton* c : cards) {
            const auto* desc = c->gameObject().getComponent<DescTranslator>();
            ASSERT_NE(desc, nullptr) << id;
            EXPECT_TRUE(nineTexts(*desc)) << id;
            ASSERT_NE(c->txt_ProductName, nullptr) << id;
            const auto* name = c->txt_ProductName->gameObject().getComponent<TxtTranslator>();
            ASSERT_NE(name, nullptr) << id;
            // The translator must write to this card's own name label; one still pointing at
            // another card's label would rename the wrong product.
            EXPECT_EQ(name->txt, c->txt_ProductName) << id;
            EXPECT_TRUE(nineTexts(*name)) << id;
            EXPECT_NE(c->slider, nullptr) << id;
            EXPECT_NE(c->sliderValueTxt, nullptr) << id;
            EXPECT_NE(c->txt_value, nullptr) << id;
            EXPECT_NE(c->txt_description, nullptr) << id;
            for (const Image* star : {c->star1, c->star2, c->star3, c->star4, c->star5}) EXPECT_NE(star, nullptr) << id;
        }
    }
}

// Cards that show in a language other than English show that language's name.
TEST_F(ShopWindowTest, AKeyboardCardInGermanShowsTheGermanName) {
    // The language is chosen while the page is still hidden, so the card first appears with it
    // already set.
    world.engine().prefs().setString(PrefKeys::language, "german");
    GameObject& page = *pages->findChild("keyboardPanel");
    page.setActive(true);
    world.frames(2);
    const BuyButton* c = cardsById["keyboard1"].front();
    EXPECT_EQ(c->txt_ProductName->text, "Tastatur K1 Lite");
    EXPECT_EQ(c->productName, "K1 Lite Keyboard") << "the box keeps the catalogue's name";
    EXPECT_EQ(c->txt_description->text, "K1 Lite: eine Tastatur für lange Spielenächte.");
}

// The bar of a shipped card can pass 99 (else the order would never deliver) and starts hidden.
TEST_F(ShopWindowTest, EveryBarCanFillAndStartsHidden) {
    for (const auto& [id, cards] : cardsById) {
        for (const BuyButton* c : cards) {
            // The slider holds its value at the maximum, so with a maximum of 99 the bar could
            // reach 99 but not pass it.
            EXPECT_GE(c->slider->maxValue, 100) << id;
            // Asks for the bar's own flag, since a hidden page would make any bar on it look
            // hidden.
            EXPECT_FALSE(c->slider->gameObject().activeSelf()) << id;
        }
    }
}

} // namespace
} // namespace bl::test
