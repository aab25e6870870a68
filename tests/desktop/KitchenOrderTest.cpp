// The kitchen's stock: bought one unit at a time on the supplies window, turned into dishes and
// drinks on the order window, whose buttons follow the stock they need.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "core/Ledger.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "desktop/Food.h"
#include "desktop/KitchenPanel.h"
#include "desktop/OrderPanel.h"
#include "frontend/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBinding.h"
#include "platform/ui/Label.h"
#include "player/ItemName.h"
#include "tests/support/TestAssets.h"

namespace bl {
namespace {

// Builds a small scene in code for the stock tests: eight records, a supplies window, an order
// window and a counter, with both windows pointing at the same records. A test puts stock into the
// store or presses a supplies handler, shows the order window again, and then clicks its buttons.
// Results are read back from four places: the store through the records, the ledger, the sound
// recorder and the items standing in the scene. Stock written behind the order window's back does
// not show on its buttons until the window is hidden and shown again.
constexpr double kFrame = 1.0 / 60;

// The eight records with their store keys and prices, as the scene sets them.
struct Record {
    // Serves as the row's object name, as the key of Kitchen::food, and as the name the test cases
    // use for a stock.
    const char* name;
    // Becomes Food::objPrefs, the store key under which setStock writes the number of units.
    const char* key;
    // The supplies test works out its starting cash from this, so a changed price needs no change
    // there.
    float price;
};
constexpr Record kRecords[] = {{"coke", "kitchenCola", 1.5f},       {"energy", "kitchenEnergy", 2},
                               {"chocolate", "kitchenChocolate", 1}, {"meat", "kitchenMeat", 3},
                               {"sausage", "kitchenSausage", 1.25f}, {"hotdogbread", "kitchenHotdogBread", 0.75f},
                               {"hamburgerBread", "kitchenBurgerBread", 0.8f}, {"water", "kitchenWater", 0.5f}};

// Members are initialised in the order they are declared, so the engine has to stay above the
// scene reference that is taken from it. The pointers own nothing: the objects belong to the
// scene.
struct Kitchen {
    Engine engine{test::withAssets()};
    Scene& scene = engine.emptyScene();
    // Looked up with operator[], which adds a null entry for an unknown name, so the helpers below
    // must be given a name from kRecords.
    std::map<std::string, Food*> food;
    KitchenPanel* supplies = nullptr;
    OrderPanel* orders = nullptr;
    GameObject* orderWindow = nullptr;
    GameObject* counter = nullptr;

    // The cash goes into the store before any component exists. Everything else is created and
    // wired first and activated last, apart from the sound object.
    explicit Kitchen(float money) {
        registerGameComponents(engine.registry());
        engine.prefs().setFloat(PrefKeys::money, money);
        auto& sounds = scene.createObject("AudioManager");
        auto& audio = sounds.addComponent<AudioManager>();
        audio.mySource = &sounds.addComponent<AudioSource>();
        // The clip names are what played() looks for among the recorded events, so they must match
        // the strings in the tests.
        audio.cashRegister = AudioClip{"cashRegister", 0};
        audio.buttonClick = AudioClip{"buttonClick", 0};
        audio.dinnerBell = AudioClip{"dinnerBell", 0};
        // The sound player goes live ahead of the records and windows, since the tests expect
        // their presses to be heard.
        scene.activate(sounds);

        auto& records = scene.createObject("KitchenRecords");
        for (const Record& r : kRecords) {
            // The rows hang under one parent, and it is that parent which is activated further
            // down.
            auto& row = scene.createObject(r.name, &records);
            auto& f = row.addComponent<Food>();
            f.objPrefs = r.key;
            f.price = r.price;
            // The label is a child of its row, and a test reads the stock count from its text.
            f.amountTxt = &scene.createObject("Amount", &row).addComponent<Label>();
            food[r.name] = &f;
        }
        auto& kitchenWindow = scene.createObject("kitchenShop");
        supplies = &kitchenWindow.addComponent<KitchenPanel>();
        // The supplies window and the order window get the same Food pointers, so a unit bought on
        // one is a unit the other can use.
        supplies->coke = food["coke"];
        supplies->energy = food["energy"];
        supplies->chocolate = food["chocolate"];
        supplies->meat = food["meat"];
        supplies->sausage = food["sausage"];
        supplies->hotdogbread = food["hotdogbread"];
        supplies->hamburgerBread = food["hamburgerBread"];
        supplies->water = food["water"];

        counter = &scene.createObject("OrderPos");
        // Away from the origin on purpose of the check: an item left at 0, 0 would miss the
        // counter by 12 in x and 4.5 in z.
        counter->transform().setPosition({-12, 1, -4.5f});
        orderWindow = &scene.createObject("orderPanel");
        // Hidden while it is being built; a test shows it through reopenOrders once the stock is
        // as it wants it.
        orderWindow->setActive(false);
        OrderPanel& o = orderWindow->addComponent<OrderPanel>();
        orders = &o;
        o.orderPos = counter;
        // Each button is bound to its handler, as the scene binds it.
        auto button = [&](const char* name, const char* handler) {
            // The button becomes a child of the order window under the given name, which is how
            // the tests find it again with findChild.
            auto& b = scene.createObject(name, orderWindow).addComponent<Button>();
            // The handler is named as text, so the compiler does not notice a misspelt one; the
            // click in the order test does.
            b.onClick.push_back(EventBinding{&o, handler, {}});
            return &b;
        };
        auto label = [&](const char* name) { return &scene.createObject(name, orderWindow).addComponent<Label>(); };
        o.chocoButton = button("Choco", "ORDER_CHOCOLATE_BTN");
        o.cokeButton = button("Coke", "ORDER_COKE_BTN");
        o.energyDrinkButton = button("Energy", "ORDER_ENERGY_BTN");
        o.hotdogButton = button("Hotdog", "ORDER_HOTDOG_BTN");
        o.waterButton = button("Water", "ORDER_WATER_BTN");
        o.hamburgerButton = button("Hamburger", "ORDER_HAMBURGER_BTN");
        o.chocolateTxt = label("ChocoTxt");
        o.coketxt = label("CokeTxt");
        o.energyDrinkTxt = label("EnergyTxt");
        // The hot dog's own label sits on the object named for the sausage, because the bread has
        // a separate count beside it.
        o.hotdogTxt = label("SausageTxt");
        o.hotdogBreadTxt = label("HotdogBreadTxt");
        o.waterTxt = label("WaterTxt");
        o.hamburgerBreadTxt = label("BurgerBreadTxt");
        o.hamburgerMeatTxt = label("MeatTxt");
        TemplateLibrary& t = engine.templates();
        // The panel gets templates, while the tests look for the served copies by the itemID of
        // their ItemName.
        o.choco = &t.get("foodChocolate");
        o.coke = &t.get("foodCola");
        o.energyDrink = &t.get("foodEnergy");
        o.hotdog = &t.get("foodHotDog");
        o.water = &t.get("foodBottleWater");
        o.hamburger = &t.get("foodHamburger");
        o.food_coke = food["coke"];
        o.food_energy = food["energy"];
        o.food_chocolate = food["chocolate"];
        o.food_sausage = food["sausage"];
        o.food_hotdogbread = food["hotdogbread"];
        o.food_water = food["water"];
        o.food_hamburgerBread = food["hamburgerBread"];
        // The hamburger draws on two records, this one and the bread above, just as the hot dog
        // draws on sausage and bread.
        o.food_hamburgerMeat = food["meat"];
        // By now the references between records, windows and counter are all set, so no component
        // wakes up to a missing one. The records go first.
        scene.activate(records);
        scene.activate(kitchenWindow);
        scene.activate(*counter);
        scene.activate(*orderWindow);
        // One frame runs here, so a test starts on a scene that has already been stepped once.
        engine.step(kFrame);
    }

    // Hiding first makes the second call a real change from hidden to shown, even if the window
    // was already up. That showing is what makes the buttons and counts follow the stock.
    void reopenOrders() {
        orderWindow->setActive(false);
        orderWindow->setActive(true);
    }
    int stock(const char* name) { return food[name]->stock(); }
    // Writes straight to the store, past the record and both windows. The order window needs
    // reopenOrders afterwards, and a row's label needs a frame.
    void setStock(const char* name, int n) { engine.prefs().setInt(food[name]->objPrefs, n); }
    float money() { return Money::of(engine).read(); }
    // Counts the one-shot plays of a clip since this kitchen was built. A play at another volume
    // fails the test but is still counted, so the two mistakes are reported apart.
    int played(const std::string& clip, float volume) {
        int n = 0;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == clip && e.kind == PlayEvent::OneShot) {
                ++n;
                EXPECT_FLOAT_EQ(e.volume, volume) << clip;
            }
        return n;
    }
    // The served items standing in the scene, by catalogue identifier.
    std::vector<GameObject*> served(const std::string& itemID) {
        std::vector<GameObject*> out;
        for (ItemName* n : scene.findComponents<ItemName>())
            if (n->itemID == itemID) out.push_back(&n->gameObject());
        return out;
    }
};

// With 5000 in cash and no stock, all six buttons must be off: cash does not stand in for stock.
TEST(KitchenOrder, ANewKitchenHasNothingToOrder) {
    Kitchen k(5000);
    k.reopenOrders();
    // The panel holds references, so get() turns them into plain pointers that fit one list.
    for (Button* b : {k.orders->chocoButton.get(), k.orders->cokeButton.get(), k.orders->energyDrinkButton.get(),
                      k.orders->hotdogButton.get(), k.orders->waterButton.get(), k.orders->hamburgerButton.get()})
        EXPECT_FALSE(b->clickable) << b->gameObject().name();
    EXPECT_EQ(k.orders->hotdogTxt->text, "0");
}

// Follows one sausage and one bread from the store to the counter, with the window closed and
// shown again in between.
TEST(KitchenOrder, TheHotDogWaitsForItsSausageAndUsesUpBoth) {
    Kitchen k(100);
    k.setStock("hotdogbread", 1);
    k.reopenOrders();
    EXPECT_FALSE(k.orders->hotdogButton->clickable);

    // The bread was written to the store, but the sausage is really bought, so this also ties the
    // supplies window to the order window.
    k.supplies->BuySausage();
    EXPECT_EQ(k.stock("sausage"), 1);
    EXPECT_FALSE(k.orders->hotdogButton->clickable) << "the window follows the stock when it is shown";
    k.reopenOrders();
    EXPECT_TRUE(k.orders->hotdogButton->clickable);
    EXPECT_EQ(k.orders->hotdogTxt->text, "1");
    EXPECT_EQ(k.orders->hotdogBreadTxt->text, "1");

    ASSERT_TRUE(k.orders->hotdogButton->click());
    EXPECT_EQ(k.stock("sausage"), 0);
    EXPECT_EQ(k.stock("hotdogbread"), 0);
    // Unlike the purchase, the order updates the open window itself: both stocks went from 1 to 0,
    // and button and count follow without reopenOrders.
    EXPECT_FALSE(k.orders->hotdogButton->clickable);
    EXPECT_EQ(k.orders->hotdogTxt->text, "0");
    EXPECT_EQ(k.played("dinnerBell", 0.2f), 1);
}

// Each dish or drink: the stocks it needs, the item that appears on the counter.
TEST(KitchenOrder, EachOrderNeedsItsStockAndServesItsItem) {
    struct Case {
        // The name of the button's object under the order window, not the dish's itemID.
        const char* button;
        std::vector<const char*> needs;
        const char* itemID;
    };
    // The identifiers differ from the record names in places: coke is served as cola, and the
    // water's is spelt waterbootle.
    const Case cases[] = {{"Choco", {"chocolate"}, "chocolate"},
                          {"Coke", {"coke"}, "cola"},
                          {"Energy", {"energy"}, "energy"},
                          {"Water", {"water"}, "waterbootle"},
                          {"Hotdog", {"hotdogbread", "sausage"}, "hotdog"},
                          {"Hamburger", {"hamburgerBread", "meat"}, "hamburger"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new kitchen per case keeps stock, sounds and served items from leaking into the next.
        // Its cash is 0, so the order must work on stock alone.
        Kitchen k(0);
        // With one of the needed stocks missing the button stays unclickable.
        for (std::size_t missing = 0; missing < c.needs.size(); ++missing) {
            // One stock is 0 and the rest are 3. The hot dog gets two rounds, (0, 3) and (3, 0); a
            // drink with one stock gets a single round at 0.
            for (std::size_t i = 0; i < c.needs.size(); ++i) k.setStock(c.needs[i], i == missing ? 0 : 3);
            k.reopenOrders();
            auto* button = k.orderWindow->findChild(c.button)->getComponent<Button>();
            EXPECT_FALSE(button->clickable);
        }
        // Two of each, so that one is left after the order and the button has to stay clickable.
        for (const char* n : c.needs) k.setStock(n, 2);
        k.reopenOrders();
        auto* button = k.orderWindow->findChild(c.button)->getComponent<Button>();
        ASSERT_TRUE(button->click());
        for (const char* n : c.needs) EXPECT_EQ(k.stock(n), 1) << n;
        EXPECT_TRUE(button->clickable);
        // A frame passes before the scene is searched for the new item.
        k.engine.step(kFrame);
        const auto items = k.served(c.itemID);
        ASSERT_EQ(items.size(), 1u);
        const Vec3 at = items[0]->transform().position();
        const Vec3 want = k.counter->transform().position();
        // Height is left out: the item has to stand at the counter's x and z, but its y is not
        // compared.
        EXPECT_NEAR(at.x, want.x, 0.05f);
        EXPECT_NEAR(at.z, want.z, 0.05f);
        auto* box = items[0]->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->enabled());
        // The other records are untouched.
        for (const Record& r : kRecords) {
            // For the hot dog this picks out two records and leaves six, which nothing in this
            // kitchen has stocked, so they must still be 0.
            bool needed = false;
            for (const char* n : c.needs) needed |= std::string(n) == r.name;
            if (!needed) {
                EXPECT_EQ(k.stock(r.name), 0) << r.name;
            }
        }
    }
}

TEST(KitchenSupplies, APressBuysOneUnitWhenTheCashAllows) {
    struct Case {
        // A pointer to the handler itself, so one loop can press all eight.
        void (KitchenPanel::*press)();
        const char* record;
    };
    // Two handler names do not say what they buy: BuyTomato adds meat and BuyPatato adds hamburger
    // bread.
    const Case cases[] = {{&KitchenPanel::BuyCoke, "coke"},          {&KitchenPanel::BuyEnergy, "energy"},
                          {&KitchenPanel::BuyChocolate, "chocolate"}, {&KitchenPanel::BuyTomato, "meat"},
                          {&KitchenPanel::BuySausage, "sausage"},     {&KitchenPanel::HotDogBread, "hotdogbread"},
                          {&KitchenPanel::BuyPatato, "hamburgerBread"}, {&KitchenPanel::BuyWater, "water"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        float price = 0;
        for (const Record& r : kRecords)
            if (std::string(r.name) == c.record) price = r.price;
        // One cent less than two units cost. Cola at 1.50 starts with 2.99, drops to 1.49 after
        // the first press, and cannot pay for the second.
        Kitchen k(price * 2 - 0.01f);
        (k.supplies->*c.press)();
        EXPECT_EQ(k.stock(c.record), 1);
        EXPECT_NEAR(k.money(), price - 0.01f, 1e-4);
        // The second unit is a cent short: nothing changes and only a click sounds.
        (k.supplies->*c.press)();
        EXPECT_EQ(k.stock(c.record), 1);
        EXPECT_NEAR(k.money(), price - 0.01f, 1e-4);
        // One of each after two presses, so the successful purchase sounds the register without a
        // click.
        EXPECT_EQ(k.played("cashRegister", 0.3f), 1);
        EXPECT_EQ(k.played("buttonClick", 0.3f), 1);
        // A single entry shows that the refused press left no trace in the ledger.
        const auto& entries = k.engine.service<Ledger>().entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].reason, MoneyReason::Purchase);
        // Sums all eight stocks, the bought one included, so a total of 1 means that no other
        // record gained a unit.
        int others = 0;
        for (const Record& r : kRecords) others += k.stock(r.name);
        EXPECT_EQ(others, 1);
    }
}

TEST(KitchenSupplies, TheRowsAndTheWindowShowStockAndCash) {
    Kitchen k(10);
    k.setStock("water", 7);
    // The row picks up the stored 7 within a frame, without a purchase.
    k.engine.step(kFrame);
    EXPECT_EQ(k.food["water"]->amountTxt->text, "7");
    // The fixture leaves this label unset, so the supplies window has been running without one;
    // attached now, it is filled at the next frame.
    k.supplies->moneyTxt = &k.scene.createObject("Money").addComponent<Label>();
    k.engine.step(kFrame);
    EXPECT_EQ(k.supplies->moneyTxt->text, "10.00$");
}

} // namespace
} // namespace bl
