// What seated customers order, by the statuses of the kitchen's prices.
#include <gtest/gtest.h>

#include <set>

#include "tests/customers/CustomerWorld.h"

namespace bl::test {
namespace {

using Figure = CustomerWorld::Figure;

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
