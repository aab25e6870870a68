// What seated customers order, by the statuses of the kitchen's prices.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Language.h"
#include "customers/Comment.h"
#include "customers/ReviewFamily.h"
#include "desktop/Message.h"
#include "desktop/MessageManager.h"
#include "platform/ui/TextCatalog.h"
#include "tests/customers/CustomerWorld.h"

namespace bl::test {
namespace {

using Figure = CustomerWorld::Figure;

using P = OrderManager::ProductIndex;

// The message window's list and the reviews window's list beside the customer world, so that what an
// order posts can be read back.
struct OrderDesk {
    GameObject* messageList = nullptr;
    GameObject* reviewList = nullptr;
    MessageManager* messages = nullptr;

    explicit OrderDesk(CustomerWorld& w) {
        auto& o = w.scene().createObject("Desk");
        messages = &o.addComponent<MessageManager>();
        messages->message = &w.engine().templates().get("message");
        messageList = &w.scene().createObject("Messages", &o);
        messages->messageSpawnParent = messageList;
        reviewList = &w.scene().createObject("Reviews", &o);
        w.comments->comment = &w.engine().templates().get("comment");
        w.comments->commentSpawnParent = reviewList;
        w.scene().activate(o);
        w.orders->messageManager = messages;
    }
    std::vector<Message*> posted() const {
        std::vector<Message*> out;
        for (Transform* child : messageList->transform().children()) out.push_back(child->gameObject().getComponent<Message>());
        return out;
    }
    std::vector<std::string> reviews() const {
        std::vector<std::string> out;
        for (Transform* child : reviewList->transform().children())
            out.push_back(child->gameObject().getComponent<Comment>()->comment);
        return out;
    }
};

std::string english(CustomerWorld& w, std::string_view key) {
    const std::string* text = w.engine().texts().find(key, "english");
    return text ? *text : std::string();
}

void setAll(Prices& p, const char* status) {
    for (std::string* s : {&p.statusChoco, &p.statusCoke, &p.statusEnergy, &p.statusWater, &p.statusHotDog,
                           &p.statusHamburger})
        *s = status;
}

TEST(OrderManager, AnOrdinaryOrderIsForOneOfTheSixAtItsCurrentPrice) {
    CustomerWorld w;
    TableController& t = w.table({0, 0, 0});
    Figure f = w.customer({3, 0, -3});
    w.prices->cokePrices = 1.5f;
    w.prices->waterPrices = 0.75f;
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        w.orders->SetOrderTable(t.computerName, &t, "pc", f.civil);
        seen.insert(t.neededItems);
        if (t.neededItems == "cola") {
            EXPECT_FLOAT_EQ(t.deliveredPrice, 1.5f);
        } else if (t.neededItems == "waterbootle") {
            EXPECT_FLOAT_EQ(t.deliveredPrice, 0.75f);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"chocolate", "cola", "energy", "waterbootle", "hotdog", "hamburger"}));
}

TEST(OrderManager, EveryPriceFarTooHighRefusesEveryOrder) {
    CustomerWorld w;
    setAll(*w.prices, "vhigh");
    TableController& t = w.table({0, 0, 0});
    Figure f = w.customer({3, 0, -3});
    for (int i = 0; i < 20; ++i) {
        const float mood = f.civil->happynies;
        w.orders->SetOrderTable(t.computerName, &t, "pc", f.civil);
        EXPECT_GE(mood - f.civil->happynies, 10);
        EXPECT_LE(mood - f.civil->happynies, 30);
        w.orders->VeryLowSetterTable(t.computerName, &t, "pc", f.civil);
        EXPECT_EQ(t.neededItems, "");
    }
}

TEST(OrderManager, ACheapOrderTakesTheFirstVeryLowProductOfItsPreference) {
    struct Case {
        const char* vlow; // the products priced very low: chocolate, energy, water, hot dog by initial
        std::set<std::string> ordered;
    };
    for (const Case& c : {Case{"", {""}}, Case{"w", {"waterbootle"}}, Case{"ce", {"chocolate", "energy"}},
                         Case{"cwh", {"chocolate", "waterbootle", "hotdog"}}}) {
        CustomerWorld w;
        const std::string v = c.vlow;
        w.prices->statusChoco = v.find('c') != std::string::npos ? "vlow" : "low";
        w.prices->statusEnergy = v.find('e') != std::string::npos ? "vlow" : "low";
        w.prices->statusWater = v.find('w') != std::string::npos ? "vlow" : "low";
        w.prices->statusHotDog = v.find('h') != std::string::npos ? "vlow" : "low";
        ConsoleController& seat = w.console({0, 0, 0});
        std::set<std::string> seen;
        for (int i = 0; i < 40; ++i) {
            seat.neededItems.clear();
            w.orders->VeryLowSetterConsole(seat.computerName, &seat, "console", nullptr);
            seen.insert(seat.neededItems);
        }
        EXPECT_EQ(seen, c.ordered) << c.vlow;
    }
}

// Every product far too dear: each ordinary order, at a table or a console, is refused. The customer
// is put out by 10 to 30 and writes a price review of the product it wanted; nothing is posted on the
// cafe computer and the seat waits for nothing. Cheap orders are never placed.
TEST(OrderManager, EveryProductFarTooDearRefusesEveryOrdinaryOrderWithAReviewAndNoMessage) {
    CustomerWorld w;
    OrderDesk desk(w);
    setAll(*w.prices, "vhigh");
    TableController& t = w.table({0, 0, 0});
    ConsoleController& c = w.console({4, 0, 0});
    Figure f = w.customer({3, 0, -3});
    // Every English price review, by the product it is about.
    std::map<std::string, std::string> aboutProduct;
    for (std::string_view product : ReviewFamily::products)
        for (const ReviewFamily::Text& text : ReviewFamily::highPrice(product)->texts)
            aboutProduct[english(w, text.key)] = product;
    std::set<std::string> refused;
    for (int i = 0; i < 40; ++i) {
        const float mood = f.civil->happynies;
        if (i % 2) w.orders->SetOrderConsole(c.computerName, &c, "console", f.civil);
        else w.orders->SetOrderTable(t.computerName, &t, "pc", f.civil);
        EXPECT_GE(mood - f.civil->happynies, 10);
        EXPECT_LE(mood - f.civil->happynies, 30);
        const std::vector<std::string> reviews = desk.reviews();
        ASSERT_EQ(reviews.size(), static_cast<std::size_t>(i + 1)) << "one review per refusal";
        ASSERT_TRUE(aboutProduct.count(reviews.front())) << reviews.front();
        refused.insert(aboutProduct[reviews.front()]);
        w.orders->VeryLowSetterTable(t.computerName, &t, "pc", f.civil);
        w.orders->VeryLowSetterConsole(c.computerName, &c, "console", f.civil);
    }
    EXPECT_EQ(refused, (std::set<std::string>{"chocolate", "coke", "energy", "water", "hotdog", "hamburger"}));
    EXPECT_TRUE(desk.posted().empty());
    EXPECT_EQ(t.neededItems, "");
    EXPECT_EQ(c.neededItems, "");
    EXPECT_EQ(desk.reviews().size(), 40u) << "a cheap order that finds nothing says nothing";
}

// Each preference order of a cheap order serves its first product priced very low.
TEST(OrderManager, EachCheapPreferenceOrderTakesItsFirstVeryLowProduct) {
    using Op = void (OrderManager::*)(std::string, TableController*, std::string, Civil*);
    const Op ops[3] = {&OrderManager::VeryLowSetOrderTable, &OrderManager::VeryLowSetOrder2Table,
                       &OrderManager::VeryLowSetOrder3Table};
    struct Case {
        std::vector<int> vlow;
        const char* ordered[3]; // by preference order; "" for none
    };
    const Case cases[] = {
        {{P::Chocolate, P::Cola, P::Energy, P::Water, P::HotDog, P::Hamburger}, {"chocolate", "hamburger", "energy"}},
        {{P::Cola, P::HotDog}, {"cola", "hotdog", "cola"}},
        {{P::Chocolate, P::Water}, {"chocolate", "waterbootle", "waterbootle"}},
        {{P::Chocolate}, {"chocolate", "chocolate", "chocolate"}},
        {{P::Energy, P::Hamburger}, {"energy", "hamburger", "energy"}},
        {{}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        CustomerWorld w;
        std::string* statuses[6] = {&w.prices->statusChoco, &w.prices->statusCoke,   &w.prices->statusEnergy,
                                    &w.prices->statusWater, &w.prices->statusHotDog, &w.prices->statusHamburger};
        for (int p : c.vlow) *statuses[p] = "vlow";
        *statuses[P::Cola] = *statuses[P::Cola] == "vlow" ? "vlow" : "vhigh"; // any other level is not cheap
        TableController& t = w.table({0, 0, 0});
        for (int order = 0; order < 3; ++order) {
            t.neededItems.clear();
            (w.orders->*ops[order])(t.computerName, &t, "pc", nullptr);
            EXPECT_EQ(t.neededItems, c.ordered[order]) << "preference order " << order << ", case " << c.ordered[0];
        }
    }
}

// With only water priced very low, every cheap order is for water, whichever preference order is
// drawn, at a table or a console, at the water's price.
TEST(OrderManager, WithOnlyWaterVeryLowEveryCheapOrderIsForWater) {
    CustomerWorld w;
    OrderDesk desk(w);
    w.prices->statusWater = "vlow";
    w.prices->waterPrices = 0.5f;
    TableController& t = w.table({0, 0, 0});
    ConsoleController& c = w.console({4, 0, 0});
    Figure f = w.customer({3, 0, -3});
    std::set<std::string> wordings;
    for (int i = 0; i < 30; ++i) {
        t.neededItems.clear();
        c.neededItems.clear();
        w.orders->VeryLowSetterTable(t.computerName, &t, "pc", f.civil);
        w.orders->VeryLowSetterConsole(c.computerName, &c, "console", f.civil);
        ASSERT_EQ(t.neededItems, "waterbootle");
        ASSERT_EQ(c.neededItems, "waterbootle");
        EXPECT_FLOAT_EQ(t.deliveredPrice, 0.5f);
        EXPECT_FLOAT_EQ(c.deliveredPrice, 0.5f);
        const Message* newest = desk.posted().front();
        EXPECT_EQ(newest->selectedSprite, "water");
        EXPECT_EQ(newest->computerName, c.computerName);
        EXPECT_EQ(f.civil->myMessage.get(), newest) << "the customer keeps its newest order's entry";
        wordings.insert(newest->message);
    }
    std::set<std::string> waterWordings;
    for (std::string_view key : OrderManager::products[P::Water].texts) waterWordings.insert(english(w, key));
    EXPECT_EQ(wordings, waterWordings) << "the four wordings of a water order, drawn at random";
    EXPECT_EQ(desk.posted().size(), 60u);
}

// Each product's operation posts one of its four wordings with its picture, and the seat waits for the
// product's item at the price it has when ordered; an operation on the other kind of seat posts the
// message but leaves the seat alone.
TEST(OrderManager, AProductOperationPostsItsOrderAndSetsTheSeatWaitingAtTodaysPrice) {
    using TableOp = void (OrderManager::*)(std::string, TableController*, std::string, Civil*);
    using ConsoleOp = void (OrderManager::*)(std::string, ConsoleController*, std::string, Civil*);
    struct Case {
        TableOp table;
        ConsoleOp console;
        float Prices::*price;
        const char* item;
        const char* picture;
        const char* englishFirst;
    };
    const Case cases[] = {
        {&OrderManager::NeedChocolateTable, &OrderManager::NeedChocolateConsole, &Prices::chocoPrices, "chocolate",
         "chocolate", "Can you send me a chocolate?"},
        {&OrderManager::NeedCokeTable, &OrderManager::NeedCokeConsole, &Prices::cokePrices, "cola", "coke",
         "Can you send me a coke?"},
        {&OrderManager::NeedEnergyTable, &OrderManager::NeedEnergyConsole, &Prices::energyPrices, "energy", "energy",
         "Can you send me a energy drink?"},
        {&OrderManager::NeedWaterBootleTable, &OrderManager::NeedWaterBootleConsole, &Prices::waterPrices,
         "waterbootle", "water", "Can you send me a water?"},
        {&OrderManager::NeedHotDogTable, &OrderManager::NeedHotDogConsole, &Prices::hotDogPrices, "hotdog", "hotdog",
         "Can you send me a hotdog?"},
        {&OrderManager::NeedHamburgerTable, &OrderManager::NeedHamburgerConsole, &Prices::hamburgerPrices,
         "hamburger", "hamburger", "Can you send me a hamburger?"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        CustomerWorld w;
        OrderDesk desk(w);
        TableController& t = w.table({0, 0, 0});
        ConsoleController& c = w.console({4, 0, 0});
        Figure f = w.customer({3, 0, -3});
        w.prices->*k.price = 3.25f;
        std::set<std::string> wordings;
        for (int i = 0; i < 24; ++i) {
            (w.orders->*k.table)(t.computerName, &t, "pc", f.civil);
            wordings.insert(desk.posted().front()->message);
        }
        EXPECT_EQ(wordings.size(), 4u);
        EXPECT_TRUE(wordings.count(k.englishFirst));
        EXPECT_EQ(t.neededItems, k.item);
        EXPECT_FLOAT_EQ(t.deliveredPrice, 3.25f);
        EXPECT_EQ(desk.posted().front()->selectedSprite, k.picture);
        EXPECT_EQ(desk.posted().front()->computerName, t.computerName);
        EXPECT_EQ(desk.posted().front()->customer, &f.civil->gameObject());

        w.prices->*k.price = 9;
        EXPECT_FLOAT_EQ(t.deliveredPrice, 3.25f) << "a later price change does not alter the order";
        (w.orders->*k.console)(c.computerName, &c, "console", f.civil);
        EXPECT_EQ(c.neededItems, k.item);
        EXPECT_FLOAT_EQ(c.deliveredPrice, 9);

        // The kind names the seat: a table operation told "console" and the other way round.
        TableController& t2 = w.table({8, 0, 0});
        ConsoleController& c2 = w.console({12, 0, 0});
        const std::size_t before = desk.posted().size();
        (w.orders->*k.table)(t2.computerName, &t2, "console", f.civil);
        (w.orders->*k.console)(c2.computerName, &c2, "pc", f.civil);
        EXPECT_EQ(t2.neededItems, "");
        EXPECT_EQ(c2.neededItems, "");
        EXPECT_EQ(desk.posted().size(), before + 2);
    }
}

// In a language that is none of the nine the seat still waits, but no order is posted, except the
// energy drink's last wording, which reads the same in every language.
TEST(OrderManager, AnUnknownLanguageSetsTheSeatWaitingWithoutAMessageSaveTheEnergyDrinksCry) {
    CustomerWorld w;
    OrderDesk desk(w);
    w.engine().prefs().setString("language", "klingon");
    TableController& t = w.table({0, 0, 0});
    Figure f = w.customer({3, 0, -3});
    std::set<std::string> seen;
    int energyOrders = 0;
    for (int i = 0; i < 80; ++i) {
        t.neededItems.clear();
        const std::size_t before = desk.posted().size();
        w.orders->SetOrderTable(t.computerName, &t, "pc", f.civil);
        ASSERT_NE(t.neededItems, "") << "every product is priced low";
        seen.insert(t.neededItems);
        if (t.neededItems == "energy") ++energyOrders;
        if (desk.posted().size() == before) {
            EXPECT_EQ(f.civil->myMessage.get(), nullptr) << "no entry to strike";
            continue;
        }
        EXPECT_EQ(t.neededItems, "energy");
        EXPECT_EQ(desk.posted().front()->message, "energyyy-yz-zzz!");
        EXPECT_EQ(f.civil->myMessage.get(), desk.posted().front());
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_GT(energyOrders, static_cast<int>(desk.posted().size())) << "the energy drink's other wordings are not posted";
    EXPECT_FALSE(desk.posted().empty());
}

// The order texts: four per product, in all nine languages; the energy drink's last is the same in all.
TEST(OrderManager, EveryOrderWordingExistsInAllNineLanguages) {
    TextCatalog catalog;
    catalog.loadFolder(std::filesystem::path(BL_ASSET_DIR) / "text");
    for (const OrderManager::Product& p : OrderManager::products)
        for (std::string_view key : p.texts) {
            std::set<std::string> versions;
            for (std::string_view code : Language::codes) {
                const std::string* text = catalog.find(key, code);
                ASSERT_NE(text, nullptr) << key << " in " << code;
                EXPECT_FALSE(text->empty()) << key << " in " << code;
                versions.insert(*text);
            }
            // Only a text that is the same in all nine is posted in a language that is none of them.
            if (key == OrderManager::products[P::Energy].texts[3]) {
                EXPECT_EQ(versions, std::set<std::string>{"energyyy-yz-zzz!"});
            } else {
                EXPECT_GT(versions.size(), 1u) << key;
            }
        }
}

// The order routine waits 5 to 6 seconds; a customer who stood up by then orders nothing.
TEST(OrderManager, ACustomerWhoStoodUpBeforeItsOrderOrdersNothing) {
    bool found = false;
    for (std::uint32_t seed = 1; seed <= 30 && !found; ++seed) {
        auto sitAndWait = [&](bool standUp) {
            CustomerWorld w(seed);
            TableController& t = w.table({0, 0, 0});
            Figure f = w.customer({3, 0, -3});
            w.frames(1);
            f.civil->SetNewCustomer();
            w.until([&] { return !f.agent->enabled(); }, 20);
            f.civil->sitTimer = 100;
            if (standUp) {
                w.seconds(1);
                f.civil->sitTimer = -1;
            }
            w.seconds(8);
            return t.neededItems;
        };
        if (sitAndWait(false).empty()) continue; // this seed drew no order
        found = true;
        EXPECT_EQ(sitAndWait(true), "") << seed;
    }
    EXPECT_TRUE(found) << "some seat ordered";
}

} // namespace
} // namespace bl::test
