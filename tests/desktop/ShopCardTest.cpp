// Product cards of the online shop: buying, the delivery bar, the box it drops, the stars; and the
// shop window's money label. Cards are built by hand on a small item world with four delivery spots.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "desktop/DescTranslator.h"
#include "core/PrefKeys.h"
#include "desktop/BuyButton.h"
#include "desktop/shop.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "player/ItemName.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// A category page with product cards on it, every card wired as the shop window's cards are.
class ShopRig {
public:
    // The page is active before any card exists, so cards run as soon as they are activated.
    // Hiding this one object later stops all of them together.
    ShopRig() {
        page = &world.scene().createObject("Page");
        world.scene().activate(*page);
    }

    // The defaults let a test name only the fields it is about. Designated initializers must
    // follow the order of declaration here, so moving a field can break the calls.
    struct CardSpec {
        std::string itemID = "table1";
        std::string name = "Lund Computer Desk";
        int price = 100;
        int orderSpeed = 20;
        float stars = 2.5f;
        bool poster = false;
    };

    // Activation comes last, so the card's creation code finds every field and reference in place.
    // Whatever a test changes on the returned card comes after creation has run.
    BuyButton& card(const CardSpec& spec) {
        Scene& s = world.scene();
        auto& o = s.createObject(spec.itemID + "Card", page);
        auto& c = o.addComponent<BuyButton>();
        c.itemID = spec.itemID;
        c.productName = spec.name;
        c.decription = "A desk.";
        c.value = spec.price;
        c.orderSpeed = spec.orderSpeed;
        c.starValue = spec.stars;
        c.isPosterButton = spec.poster;
        // Plain words stand for the three star pictures, and each star image starts as "as set"; a
        // star the card leaves alone can thus be told from one it sets to empty.
        c.starEmpty = "empty";
        c.starFull = "full";
        c.starHalf = "half";

        auto& bar = s.createObject("Progress", &o);
        c.slider = &bar.addComponent<Slider>();
        c.slider->maxValue = 100;
        c.slider->setValueWithoutNotify(37); // left over, to show that creation empties it
        bar.setActive(false);
        c.sliderValueTxt = &s.createObject("Percent", &bar).addComponent<Label>();

        auto& button = s.createObject("BuyBtn", &o);
        c.button = &button.addComponent<Button>();
        c.uiSoung = &button.addComponent<AudioSource>();

        c.txt_ProductName = &s.createObject("Name", &o).addComponent<Label>();
        c.txt_description = &s.createObject("Description", &o).addComponent<Label>();
        c.txt_value = &s.createObject("Price", &o).addComponent<Label>();
        Ref<Image>* stars[] = {&c.star1, &c.star2, &c.star3, &c.star4, &c.star5};
        for (int i = 0; i < 5; ++i) {
            *stars[i] = &s.createObject("Star" + std::to_string(i + 1), &o).addComponent<Image>();
            (*stars[i])->sprite = "as set";
        }
        s.activate(o);
        return c;
    }

    // The balance lives in the preference store, not in a card, which is why two cards of one rig
    // draw on the same money.
    void setMoney(float m) { world.engine().prefs().setFloat(PrefKeys::money, m); }
    float money() { return world.engine().prefs().getFloat(PrefKeys::money); }

    std::vector<GameObject*> boxes() const { return world.tagged("box"); }

    static std::array<std::string, 5> sprites(const BuyButton& c) {
        return {c.star1->sprite, c.star2->sprite, c.star3->sprite, c.star4->sprite, c.star5->sprite};
    }
    static bool barShown(const BuyButton& c) { return c.slider->gameObject().activeSelf(); }

    // Steps frames until the card has dropped its box (or `limit` seconds pass); returns the seconds.
    double secondsUntilBox(double limit) {
        // Counts from the boxes already present, so it also works after an earlier delivery. If no
        // box comes, the result is at least the limit, and a caller comparing it with the expected
        // time fails instead of hanging.
        const std::size_t before = boxes().size();
        double t = 0;
        while (boxes().size() == before && t < limit) {
            world.frames(1);
            t += ItemWorld::kFrame;
        }
        return t;
    }

    ItemWorld world;
    GameObject* page = nullptr;
};

// The slider was left at 37 when the card was built, so a value of 0 shows that creation reset it.
TEST(ShopCard, CreationFillsTheCardFromItsFields) {
    ShopRig rig;
    BuyButton& c = rig.card({.price = 140});
    EXPECT_EQ(c.txt_ProductName->text, "Lund Computer Desk");
    EXPECT_EQ(c.txt_description->text, "A desk.");
    EXPECT_EQ(c.txt_value->text, "140");
    EXPECT_FLOAT_EQ(c.slider->value(), 0);
    EXPECT_FALSE(ShopRig::barShown(c));
}

TEST(ShopCard, BuyingTakesThePriceOnlyWhenTheMoneyCoversIt) {
    struct Case {
        float money;
        bool buys;
        float after;
    };
    // The middle case is the boundary: exactly 100 buys a card priced 100 and leaves 0, while 99.5
    // is refused and stays untouched.
    for (const Case k : {Case{99.5f, false, 99.5f}, Case{100, true, 0}, Case{250, true, 150}}) {
        ShopRig rig;
        BuyButton& c = rig.card({.price = 100});
        rig.setMoney(k.money);
        c.Buy();
        EXPECT_FLOAT_EQ(rig.money(), k.after) << k.money;
        EXPECT_EQ(c.order, k.buys) << k.money;
        EXPECT_EQ(c.button->clickable, !k.buys) << k.money;
        EXPECT_EQ(ShopRig::barShown(c), k.buys) << k.money;
        EXPECT_EQ(c.uiSoung->enabled(), !k.buys) << k.money;
        // At the default speed of 20 the box takes about 5 seconds, so 8 seconds are enough to
        // show that a refused purchase delivers nothing.
        rig.world.seconds(8);
        EXPECT_EQ(rig.boxes().size(), k.buys ? 1u : 0u) << k.money;
    }
}

TEST(ShopCard, ASecondPressWhileTheOrderRunsIsIgnored) {
    ShopRig rig;
    BuyButton& c = rig.card({.price = 100});
    rig.setMoney(300);
    c.Buy();
    rig.world.seconds(1);
    c.Buy();
    // 300 less one price of 100; a second charge would leave 100.
    EXPECT_FLOAT_EQ(rig.money(), 200);
    rig.world.seconds(8);
    EXPECT_EQ(rig.boxes().size(), 1u);
}

TEST(ShopCard, TwoCardsOrderAtTheSameTimeEachWithItsOwnBox) {
    ShopRig rig;
    BuyButton& desk = rig.card({.itemID = "table1", .name = "Lund Computer Desk", .price = 100, .orderSpeed = 20});
    BuyButton& chair = rig.card({.itemID = "chair1", .name = "Rio Chair", .price = 50, .orderSpeed = 10});
    // Exactly the two prices together, 100 and 50, so both orders pass only if each card charges
    // its own price once.
    rig.setMoney(150);
    desk.Buy();
    chair.Buy();
    EXPECT_FLOAT_EQ(rig.money(), 0);
    EXPECT_TRUE(desk.order);
    EXPECT_TRUE(chair.order);
    // The desk needs about 100 / 20 = 5 seconds and the chair 100 / 10 = 10, so both boxes are
    // down after 11.
    rig.world.seconds(11);
    const auto boxes = rig.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The faster card delivers first and takes the first spot.
    EXPECT_EQ(boxes[0]->getComponent<ItemName>()->itemID, "table1");
    EXPECT_EQ(boxes[1]->getComponent<ItemName>()->itemID, "chair1");
    EXPECT_EQ(rig.world.spawner->orderSpawnCount, 2);
}

// Stars are drawn only for multiples of one half from 0 to 5, and not on poster cards. 3.5 gives
// three full, one half and one empty; 3.3, 5.5 and -0.5 leave all five images as they were.
TEST(ShopCard, StarsShowWholeAndHalfValuesAndLeaveOthersAsSet) {
    struct Case {
        float stars;
        bool poster;
        std::array<std::string, 5> shown;
    };
    const std::string as = "as set";
    const Case cases[] = {
        {3.5f, false, {"full", "full", "full", "half", "empty"}},
        {0, false, {"empty", "empty", "empty", "empty", "empty"}},
        {0.5f, false, {"half", "empty", "empty", "empty", "empty"}},
        {2, false, {"full", "full", "empty", "empty", "empty"}},
        {5, false, {"full", "full", "full", "full", "full"}},
        {3.3f, false, {as, as, as, as, as}},
        {5.5f, false, {as, as, as, as, as}},
        {-0.5f, false, {as, as, as, as, as}},
        {3.5f, true, {as, as, as, as, as}},
    };
    for (const Case& k : cases) {
        // A fresh rig per case, so no sprite set by one value can pass for the result of the next.
        ShopRig rig;
        BuyButton& c = rig.card({.stars = k.stars, .poster = k.poster});
        EXPECT_EQ(ShopRig::sprites(c), k.shown) << k.stars << (k.poster ? " poster" : "");
    }
}

TEST(ShopCard, AtSpeedTwentyTheBoxArrivesAfterFiveSecondsAndTheButtonTwoSecondsLater) {
    ShopRig rig;
    BuyButton& c = rig.card({.itemID = "table4", .name = "Atlas Computer Desk", .orderSpeed = 20, .stars = 3});
    rig.setMoney(100);
    c.Buy();
    const double t = rig.secondsUntilBox(10);
    // The bar gains 20 a second towards 100. The tolerance covers whole frames and the order
    // ending once the bar is past 99 instead of at exactly 100.
    EXPECT_NEAR(t, 5.0, 0.1);
    ASSERT_EQ(rig.boxes().size(), 1u);
    // In the frame of the delivery the order is over and the bar still full.
    EXPECT_FALSE(c.order);
    EXPECT_GT(c.slider->value(), 99);
    EXPECT_TRUE(ShopRig::barShown(c));
    EXPECT_FALSE(c.button->clickable);
    const auto* box = rig.boxes().front()->getComponent<ItemName>();
    EXPECT_EQ(box->itemID, "table4");
    EXPECT_EQ(box->itemName, "Atlas Computer Desk");
    EXPECT_FLOAT_EQ(box->starPoint, 3);
    EXPECT_EQ(box->posterCount, 0);

    // 1.9 and then 0.2 seconds bracket the two-second wait: the button is still locked before it
    // ends, and free again at 2.1 seconds with the bar hidden and emptied.
    rig.world.seconds(1.9);
    EXPECT_FALSE(c.button->clickable);
    rig.world.seconds(0.2);
    EXPECT_TRUE(c.button->clickable);
    EXPECT_FALSE(ShopRig::barShown(c));
    EXPECT_FLOAT_EQ(c.slider->value(), 0);
    EXPECT_TRUE(c.uiSoung->enabled());
    // Long enough for another full run at this speed, so an order that restarted itself would show
    // as a second box.
    rig.world.seconds(5);
    EXPECT_EQ(rig.boxes().size(), 1u) << "one purchase, one box";
}

TEST(ShopCard, ThePercentLabelRunsFromOneToAHundred) {
    ShopRig rig;
    BuyButton& c = rig.card({.orderSpeed = 20});
    rig.setMoney(100);
    c.Buy();
    // Each frame the label shows the bar as the frame found it, before the bar moves on.
    std::vector<std::string> shown;
    // The frame limit ends the loop if no box ever comes; the ASSERT after it then reports that.
    while (rig.boxes().empty() && shown.size() < 600) {
        const float before = c.slider->value();
        rig.world.frames(1);
        shown.push_back(c.sliderValueTxt->text);
        // The label is the whole part of the bar plus one: an empty bar reads %1, 41.7 reads %42,
        // and 99 or a little more reads %100.
        EXPECT_EQ(shown.back(), "%" + std::to_string(static_cast<int>(before) + 1));
    }
    ASSERT_FALSE(rig.boxes().empty());
    EXPECT_EQ(shown.front(), "%1");
    EXPECT_EQ(shown.back(), "%100");
}

TEST(ShopCard, APercentLabelNeverPassesAHundredWhenAFrameOverfillsTheBar) {
    ShopRig rig;
    // One frame at this speed moves the bar far past its end, and the slider holds it at its
    // maximum of 100. The whole part plus one would then read 101, so the label has to be capped.
    BuyButton& c = rig.card({.orderSpeed = 100000});
    rig.setMoney(100);
    c.Buy();
    rig.world.frames(3);
    EXPECT_FLOAT_EQ(c.slider->value(), 100);
    EXPECT_EQ(c.sliderValueTxt->text, "%100");
    EXPECT_EQ(rig.boxes().size(), 1u);
}

TEST(ShopCard, HidingThePagePausesTheBarAndShowingItAgainLetsItFinish) {
    ShopRig rig;
    BuyButton& c = rig.card({.orderSpeed = 20});
    rig.setMoney(100);
    c.Buy();
    rig.world.seconds(2);
    const float reached = c.slider->value();
    // Two seconds at 20 a second.
    EXPECT_NEAR(reached, 40, 1);
    rig.page->setActive(false);
    rig.world.seconds(10);
    EXPECT_FLOAT_EQ(c.slider->value(), reached);
    EXPECT_TRUE(rig.boxes().empty());
    rig.page->setActive(true);
    // The 60 left on the bar take 3 more seconds; a bar that restarted on showing the page would
    // take 5.
    EXPECT_NEAR(rig.secondsUntilBox(10), 3.0, 0.1);
}

TEST(ShopCard, APosterCardDeliversItsPictureNumberAndNoStars) {
    ShopRig rig;
    BuyButton& c = rig.card({.itemID = "poster", .name = "Poster", .price = 30, .stars = 1, .poster = true});
    rig.setMoney(100);
    // The card is given one star, yet the box must end with 0: stars of a poster card are not
    // passed on.
    c.BuyPoster(3);
    EXPECT_EQ(c.posterCount, 3);
    c.BuyPoster(7); // refused while the order runs: the running order keeps its picture
    EXPECT_EQ(c.posterCount, 3);
    // 100 less one price of 30; the refused second press costs nothing.
    EXPECT_FLOAT_EQ(rig.money(), 70);
    rig.secondsUntilBox(10);
    ASSERT_EQ(rig.boxes().size(), 1u);
    const auto* box = rig.boxes().front()->getComponent<ItemName>();
    EXPECT_EQ(box->itemID, "poster");
    EXPECT_EQ(box->posterCount, 3);
    EXPECT_FLOAT_EQ(box->starPoint, 0);
}

// The picture number is stored only once the purchase goes through, so a refused press leaves the
// default of 0 in place.
TEST(ShopCard, APosterPressWithoutMoneyKeepsTheCardsNumber) {
    ShopRig rig;
    BuyButton& c = rig.card({.itemID = "poster", .price = 30, .poster = true});
    rig.setMoney(10);
    c.BuyPoster(4);
    EXPECT_EQ(c.posterCount, 0);
    EXPECT_FALSE(c.order);
}

TEST(ShopCard, TheDescriptionFollowsThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* shown;
    };
    // A language the translator has no text for falls back to English, as the last case shows.
    for (const Case k : {Case{"german", "Ein Tisch."}, Case{"turkish", "Bir masa."}, Case{"klingon", "A desk."}}) {
        ShopRig rig;
        // Set before any frame runs, so the first text the translator writes is already in this
        // language.
        rig.world.engine().prefs().setString(PrefKeys::language, k.language);
        BuyButton& c = rig.card({});
        auto& tr = c.gameObject().addComponent<DescTranslator>();
        tr.english = "A desk.";
        tr.german = "Ein Tisch.";
        tr.turkish = "Bir masa.";
        rig.world.frames(2);
        EXPECT_EQ(c.txt_description->text, k.shown) << k.language;
        // The card's own field has to change along with the label, not just the text on screen.
        EXPECT_EQ(c.decription, k.shown) << k.language;
    }
}

TEST(ShopWindow, TheMoneyLabelShowsWholeUnits) {
    struct Case {
        float money;
        const char* shown;
    };
    // The amount is rounded to the nearest unit, not cut off: 1234.6 shows 1235. A debt keeps its
    // minus sign.
    for (const Case k : {Case{1234.4f, "1234"}, Case{1234.6f, "1235"}, Case{0, "0"}, Case{-20, "-20"}}) {
        ShopRig rig;
        auto& window = rig.world.scene().createObject("zamazorPanel");
        auto& label = rig.world.scene().createObject("Money", &window).addComponent<Label>();
        // The label is linked before the window is activated, so the window has it from its first
        // frame.
        window.addComponent<shop>().moneyTxt = &label;
        rig.world.scene().activate(window);
        rig.setMoney(k.money);
        rig.world.frames(1);
        EXPECT_EQ(label.text, k.shown) << k.money;
    }
}

} // namespace
} // namespace bl::test
