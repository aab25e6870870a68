// An order from the cafe computer to the seat: the product set down on the seat that waits for it is
// taken, the customer owes its price and is happier, its message is struck and the pop-up shows the
// income; on any other seat nothing happens. What it owes for food is banked as food sales.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Ledger.h"
#include "core/Money.h"
#include "customers/Civil.h"
#include "customers/MyFood.h"
#include "customers/OrderManager.h"
#include "customers/PayManager.h"
#include "core/PrefKeys.h"
#include "desktop/Message.h"
#include "desktop/MessageManager.h"
#include "desktop/Prices.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Ref.h"
#include "tests/equipment/ConsoleWorld.h"
#include "tests/equipment/TableWorld.h"

namespace bl::test {
namespace {

class DeliveryWorld : public TableWorld {
public:
    DeliveryWorld() {
        engine().prefs().setString(PrefKeys::language, "english");
        auto& m = scene().createObject("OrderManagers");
        prices = &m.addComponent<Prices>();
        orders = &m.addComponent<OrderManager>();
        messages = &m.addComponent<MessageManager>();
        messages->message = &templates().get("message");
        messages->messageSpawnParent = &scene().createObject("Messages", &m);
        orders->messageManager = messages;
        scene().activate(m);
        frames(1);
    }

    // A table with a customer seated at it.
    struct Seat {
        TableController* table;
        Civil* customer;
    };
    Seat seat(Vec3 at) {
        TableController& t = controller(table(at));
        auto& o = scene().createObject("Customer");
        Civil& c = o.addComponent<Civil>();
        scene().activate(o);
        t.myCivil = &c;
        return {&t, &c};
    }
    // Where an item stands on the top of the table at `at`, beside whatever stands at its middle.
    static Vec3 onTop(const Seat& s, float dx = 0.3f) {
        const Vec3 p = s.table->transform().position();
        return {p.x + dx, kTop, p.z};
    }
    GameObject& serve(const std::string& templateName, const Seat& s, float dx = 0.3f) {
        return setDown(templateName, onTop(s, dx));
    }

    Prices* prices = nullptr;
    OrderManager* orders = nullptr;
    MessageManager* messages = nullptr;
};

TEST(OrderDelivery, TheProductOnTheSeatThatOrderedItPaysStrikesTheMessageAndShowsTheIncome) {
    DeliveryWorld w;
    auto a = w.seat({0, 0, 0});
    auto b = w.seat({4, 0, 0});
    w.prices->cokePrices = 1.75f;
    w.prices->hotDogPrices = 4;
    w.orders->NeedCokeTable(a.table->computerName, a.table, "pc", a.customer);
    w.orders->NeedHotDogTable(b.table->computerName, b.table, "pc", b.customer);
    ASSERT_EQ(a.table->neededItems, "cola");
    Message* aMessage = a.customer->myMessage.get();
    Message* bMessage = b.customer->myMessage.get();
    ASSERT_NE(aMessage, nullptr);
    ASSERT_NE(bMessage, nullptr);
    w.orderTaker->desktopNameTxt->text.clear();

    // Onto the other table: it waits for a hot dog, so the cola just stands there.
    GameObject& cola = w.serve("foodCola", b);
    EXPECT_FALSE(cola.destroyed());
    EXPECT_EQ(b.table->neededItems, "hotdog");
    EXPECT_EQ(a.table->neededItems, "cola");
    EXPECT_EQ(b.customer->payedPrice, 0);
    EXPECT_EQ(a.customer->payedPrice, 0);
    EXPECT_FALSE(aMessage->line->activeSelf());
    EXPECT_FALSE(bMessage->line->activeSelf());
    EXPECT_EQ(w.orderTaker->desktopNameTxt->text, "") << "no pop-up";

    // Carried on to the table that ordered it.
    const float mood = a.customer->happynies;
    w.placeAgain(cola, DeliveryWorld::onTop(a));
    EXPECT_EQ(a.table->neededItems, "");
    EXPECT_FLOAT_EQ(a.customer->payedPrice, 1.75f);
    EXPECT_FLOAT_EQ(a.customer->foodPrice, 1.75f);
    EXPECT_GE(a.customer->happynies - mood, 0);
    EXPECT_LE(a.customer->happynies - mood, 9);
    EXPECT_TRUE(aMessage->line->activeSelf()) << "the order is struck through";
    EXPECT_FALSE(bMessage->line->activeSelf()) << "the other order still stands";
    EXPECT_EQ(b.table->neededItems, "hotdog");
    EXPECT_EQ(w.orderTaker->desktopNameTxt->text, a.table->computerName);
    EXPECT_EQ(w.orderTaker->deliveredPriceTxt->text, "+1.8$");
    const Ref<GameObject> served(&cola); // reads null once the cola is gone for good
    w.seconds(TableController::foodDespawnDelay + 0.2);
    EXPECT_TRUE(!served || !served->activeInHierarchy()) << "the served cola is taken away";

    // A second cola on the served table is no order any more.
    GameObject& again = w.serve("foodCola", a, -0.3f);
    w.seconds(TableController::foodDespawnDelay + 0.2);
    EXPECT_FALSE(again.destroyed());
    EXPECT_FLOAT_EQ(a.customer->payedPrice, 1.75f);
}

// Held against the seat while the player places it, the product is not served yet; let go there it
// is, and it stays on the table, still, until it is taken away.
TEST(OrderDelivery, AProductStillInTheHandsIsServedOnlyOnceLetGo) {
    DeliveryWorld w;
    auto s = w.seat({0, 0, 0});
    w.prices->cokePrices = 2;
    w.orders->NeedCokeTable(s.table->computerName, s.table, "pc", s.customer);
    GameObject& cola = w.spawn("foodCola", TableWorld::kAside);
    ItemName& name = TableWorld::name(cola);
    name.moveable = true;
    w.frames(1);
    cola.transform().setPosition(DeliveryWorld::onTop(s));
    w.frames(20);
    EXPECT_EQ(s.table->neededItems, "cola") << "still being placed";
    EXPECT_EQ(s.customer->payedPrice, 0);
    name.moveable = false;
    if (auto* body = cola.getComponent<Rigidbody>()) body->setKinematic(false); // as the hands let go
    w.frames(30);
    EXPECT_EQ(s.table->neededItems, "");
    EXPECT_FLOAT_EQ(s.customer->payedPrice, 2);
    w.seconds(1);
    EXPECT_GT(cola.transform().position().y, TableWorld::kTop - 0.1f) << "it rests on the table, not under it";
}

// The same at a console corner: held against it the product waits, let go it is served.
TEST(OrderDelivery, AProductStillInTheHandsIsServedAtAConsoleOnlyOnceLetGo) {
    ConsoleWorld w;
    ConsoleController& c = w.console(w.corner());
    auto& customer = w.scene().createObject("Customer");
    Civil& civil = customer.addComponent<Civil>();
    w.scene().activate(customer);
    c.myCivil = &civil;
    c.neededItems = "energy";
    c.deliveredPrice = 3.5f;
    GameObject& can = w.spawn("foodEnergy", TableWorld::kAside);
    TableWorld::name(can).moveable = true;
    w.frames(1);
    can.transform().setPosition({0.3f, ConsoleWorld::kCornerTop, 0});
    w.frames(20);
    EXPECT_EQ(c.neededItems, "energy") << "still being placed";
    TableWorld::name(can).moveable = false;
    if (auto* body = can.getComponent<Rigidbody>()) body->setKinematic(false);
    w.frames(30);
    EXPECT_EQ(c.neededItems, "");
    EXPECT_FLOAT_EQ(civil.payedPrice, 3.5f);
    EXPECT_FLOAT_EQ(civil.foodPrice, 3.5f);
}

// Only an item whose identifier is the ordered one is taken: a cola is "cola", and an item named
// after the cola's review ("coke") or spelt otherwise is not what the seat waits for.
TEST(OrderDelivery, OnlyTheOrderedIdentifierIsTaken) {
    struct Case {
        const char* itemID;
        const char* group;
        bool taken;
    };
    const Case cases[] = {{"cola", "food", true}, {"coke", "food", false}, {"Cola", "food", false},
                          {"cola", "drink", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemID + std::string(" ") + c.group);
        DeliveryWorld w;
        auto s = w.seat({0, 0, 0});
        w.prices->cokePrices = 2;
        w.orders->NeedCokeTable(s.table->computerName, s.table, "pc", s.customer);
        GameObject& item = w.spawn("foodCola", TableWorld::kAside);
        TableWorld::name(item).itemID = c.itemID;
        TableWorld::name(item).itemGroup = c.group;
        w.placeAgain(item, DeliveryWorld::onTop(s));
        EXPECT_EQ(s.table->neededItems, c.taken ? "" : "cola");
        EXPECT_FLOAT_EQ(s.customer->payedPrice, c.taken ? 2 : 0);
        EXPECT_EQ(s.customer->myMessage->line->activeSelf(), c.taken);
    }
}

// The kitchen's cola template is the item a cola order waits for.
TEST(OrderDelivery, TheKitchensColaCarriesTheColaIdentifier) {
    DeliveryWorld w;
    GameObject& cola = w.spawn("foodCola", TableWorld::kAside);
    EXPECT_EQ(TableWorld::name(cola).itemID, OrderManager::products[OrderManager::Cola].item);
    EXPECT_EQ(TableWorld::name(cola).itemID, "cola");
}

// What a customer owes goes into the cash in two parts: the food it was served as food sales, the
// rest as its session's income.
TEST(OrderDelivery, WhatIsOwedForFoodIsBankedAsFoodSales) {
    struct Case {
        float session;
        std::vector<float> served;
    };
    const Case cases[] = {{12.5f, {}}, {12.5f, {1.75f}}, {3, {1.5f, 4}}, {0, {2}}};
    for (const Case& c : cases) {
        DeliveryWorld w;
        auto s = w.seat({0, 0, 0});
        s.customer->payedPrice = c.session;
        float food = 0;
        for (float price : c.served) {
            s.customer->OrderDelivered("cola", price);
            food += price;
        }
        w.engine().prefs().setFloat("money", 100);
        w.engine().service<Ledger>().clear();
        s.customer->bankOwed();
        const auto totals = w.engine().service<Ledger>().dayTotals(w.engine().prefs().getInt("day"));
        auto at = [&](MoneyReason r) { return totals.count(r) ? totals.at(r) : 0.0; };
        EXPECT_NEAR(at(MoneyReason::FoodSale), food, 1e-4) << c.session;
        EXPECT_NEAR(at(MoneyReason::SessionIncome), c.session, 1e-4) << c.session;
        EXPECT_NEAR(Money::of(w.engine()).read(), 100 + c.session + food, 1e-3);
    }
}

// At the counter a served customer pays its cola as a food sale and its time as session income.
TEST(OrderDelivery, TheCounterBanksTheServedColaAsAFoodSale) {
    DeliveryWorld w;
    auto s = w.seat({0, 0, 0});
    w.prices->cokePrices = 1.75f;
    w.orders->NeedCokeTable(s.table->computerName, s.table, "pc", s.customer);
    s.customer->payedPrice = 10;
    w.serve("foodCola", s);
    ASSERT_FLOAT_EQ(s.customer->payedPrice, 11.75f);
    auto& counter = w.scene().createObject("Counter");
    PayManager& pay = counter.addComponent<PayManager>();
    w.scene().activate(counter);
    w.engine().prefs().setInt(PrefKeys::buybodyguard, 50); // under the bodyguard's eyes everyone pays
    w.engine().prefs().setFloat("money", 100);
    w.engine().service<Ledger>().clear();
    s.customer->payeable = true;
    pay.Collect(*s.customer);
    const auto totals = w.engine().service<Ledger>().dayTotals(w.engine().prefs().getInt("day"));
    ASSERT_TRUE(totals.count(MoneyReason::FoodSale));
    EXPECT_NEAR(totals.at(MoneyReason::FoodSale), 1.75, 1e-4);
    EXPECT_NEAR(totals.at(MoneyReason::SessionIncome), 10, 1e-4);
    EXPECT_FALSE(s.customer->payeable);
}

// Every served product drops when it appears: its body is let go each time it is spawned, also when
// the pool hands back one that was held still.
TEST(OrderDelivery, EveryServedProductFallsWhenItAppears) {
    DeliveryWorld w;
    for (const char* name :
         {"foodChocolate", "foodCola", "foodEnergy", "foodBottleWater", "foodHotDog", "foodHamburger"}) {
        SCOPED_TRACE(name);
        GameObject& first = w.spawn(name, {0, 2, 0});
        ASSERT_NE(first.getComponent<MyFood>(), nullptr);
        Rigidbody* body = first.getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic());
        first.setActive(false);
        body->setKinematic(true);
        first.setActive(true);
        EXPECT_FALSE(body->isKinematic()) << "enabled again, it falls again";
        const float y = first.transform().position().y;
        w.frames(20);
        EXPECT_LT(first.transform().position().y, y - 0.1f);
        w.templates().despawn(first);
    }
}

} // namespace
} // namespace bl::test
