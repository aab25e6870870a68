#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Civil;
class ConsoleController;
class MessageManager;
class TableController;

// What a seated customer orders from the kitchen's six products, by the prices the player set: an
// ordinary order picks one at random and is refused when it is priced far too high; a cheap order
// is placed only for a product priced very low. The order is posted on the cafe computer and the
// seat waits for the product at its current price.
//
// Every operation takes the seat's name, the seat, the kind of seat ("pc" for a table, "console" for
// a console corner) and the customer; a seat of another kind than the operation's is left alone.
class OrderManager : public Component {
    BL_COMPONENT(OrderManager)
public:
    static inline OrderManager* Instance = nullptr;

    Ref<MessageManager> messageManager;

    // The six products, in the order the ordinary draw numbers them from 1.
    enum ProductIndex { Chocolate, Cola, Energy, Water, HotDog, Hamburger };
    struct Product {
        const char* item;         // what the seat waits for and the served food's itemID
        const char* refusalName;  // what a refusal tells the reviews
        std::array<std::string_view, 4> texts; // the order's four wordings (assets/text/orders.json)
    };
    static constexpr std::array<Product, 6> products = {{
        {"chocolate", "chocolate",
         {"orders.chocolate.0", "orders.chocolate.1", "orders.chocolate.2", "orders.chocolate.3"}},
        {"cola", "coke", {"orders.cola.0", "orders.cola.1", "orders.cola.2", "orders.cola.3"}},
        {"energy", "energy", {"orders.energy.0", "orders.energy.1", "orders.energy.2", "orders.energy.3"}},
        {"waterbootle", "water", {"orders.water.0", "orders.water.1", "orders.water.2", "orders.water.3"}},
        {"hotdog", "hotdog", {"orders.hotdog.0", "orders.hotdog.1", "orders.hotdog.2", "orders.hotdog.3"}},
        {"hamburger", "hamburger",
         {"orders.hamburger.0", "orders.hamburger.1", "orders.hamburger.2", "orders.hamburger.3"}},
    }};
    // The three preference orders of a cheap order, by draw.
    static constexpr std::array<std::array<int, 6>, 3> cheapPreferences = {{
        {Chocolate, Cola, Energy, Water, HotDog, Hamburger},
        {Hamburger, Water, HotDog, Cola, Energy, Chocolate},
        {Energy, Cola, HotDog, Hamburger, Water, Chocolate},
    }};

    // An ordinary order: one of the six at random, refused when it is priced "vhigh".
    void SetOrderTable(std::string seatName, TableController* seat, std::string kind, Civil* customer);
    void SetOrderConsole(std::string seatName, ConsoleController* seat, std::string kind, Civil* customer);
    // A cheap order: one of the three preference orders at random, for its first product priced
    // "vlow"; nothing when none is.
    void VeryLowSetterTable(std::string seatName, TableController* seat, std::string kind, Civil* customer);
    void VeryLowSetterConsole(std::string seatName, ConsoleController* seat, std::string kind, Civil* customer);

    // The three cheap preference orders.
    void VeryLowSetOrderTable(std::string n, TableController* s, std::string k, Civil* c) { cheap(0, n, s, k, c); }
    void VeryLowSetOrder2Table(std::string n, TableController* s, std::string k, Civil* c) { cheap(1, n, s, k, c); }
    void VeryLowSetOrder3Table(std::string n, TableController* s, std::string k, Civil* c) { cheap(2, n, s, k, c); }
    void VeryLowSetOrderConsole(std::string n, ConsoleController* s, std::string k, Civil* c) { cheap(0, n, s, k, c); }
    void VeryLowSetOrder2Console(std::string n, ConsoleController* s, std::string k, Civil* c) { cheap(1, n, s, k, c); }
    void VeryLowSetOrder3Console(std::string n, ConsoleController* s, std::string k, Civil* c) { cheap(2, n, s, k, c); }

    // The product operations: post the order and set the seat waiting for the product at its price.
    void NeedChocolateTable(std::string n, TableController* s, std::string k, Civil* c) { need(Chocolate, n, s, k, c); }
    void NeedCokeTable(std::string n, TableController* s, std::string k, Civil* c) { need(Cola, n, s, k, c); }
    void NeedEnergyTable(std::string n, TableController* s, std::string k, Civil* c) { need(Energy, n, s, k, c); }
    void NeedWaterBootleTable(std::string n, TableController* s, std::string k, Civil* c) { need(Water, n, s, k, c); }
    void NeedHotDogTable(std::string n, TableController* s, std::string k, Civil* c) { need(HotDog, n, s, k, c); }
    void NeedHamburgerTable(std::string n, TableController* s, std::string k, Civil* c) { need(Hamburger, n, s, k, c); }
    void NeedChocolateConsole(std::string n, ConsoleController* s, std::string k, Civil* c) { need(Chocolate, n, s, k, c); }
    void NeedCokeConsole(std::string n, ConsoleController* s, std::string k, Civil* c) { need(Cola, n, s, k, c); }
    void NeedEnergyConsole(std::string n, ConsoleController* s, std::string k, Civil* c) { need(Energy, n, s, k, c); }
    void NeedWaterBootleConsole(std::string n, ConsoleController* s, std::string k, Civil* c) { need(Water, n, s, k, c); }
    void NeedHotDogConsole(std::string n, ConsoleController* s, std::string k, Civil* c) { need(HotDog, n, s, k, c); }
    void NeedHamburgerConsole(std::string n, ConsoleController* s, std::string k, Civil* c) { need(Hamburger, n, s, k, c); }

    // The wording of an order in the player's language. A text that reads the same in all nine
    // languages is given whatever the language; any other is none for a language that is none of
    // the nine.
    std::optional<std::string> orderText(std::string_view key) const;

    void awake() override;
    ~OrderManager() override;

private:
    // Index of an ordinary order's product, or -1 when the customer refused it.
    int ordinaryChoice(Civil* customer);
    // Index of the first product of a preference order priced "vlow", or -1.
    static int cheapChoice(int preference);
    // Posts the order's message and returns the product's current price.
    float post(const std::string& seatName, int product, Civil* customer);
    template <class Seat> void need(int product, const std::string& seatName, Seat* seat, const std::string& kind,
                                    Civil* customer);
    template <class Seat> void cheap(int preference, const std::string& seatName, Seat* seat,
                                     const std::string& kind, Civil* customer);
};

} // namespace bl
