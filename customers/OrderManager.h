#pragma once
#include <string>
#include <string_view>

#include "customers/CustomerTexts.h"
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
class OrderManager : public Component {
    BL_COMPONENT(OrderManager)
public:
    static inline OrderManager* Instance = nullptr;

    Ref<MessageManager> messageManager;

    void SetOrderTable(std::string seatName, TableController* seat, std::string kind, Civil* customer);
    void VeryLowSetterTable(std::string seatName, TableController* seat, std::string kind, Civil* customer);
    void SetOrderConsole(std::string seatName, ConsoleController* seat, std::string kind, Civil* customer);
    void VeryLowSetterConsole(std::string seatName, ConsoleController* seat, std::string kind, Civil* customer);

    // The six products, in the order the draws number them from 1.
    struct Product {
        const char* item;        // what the seat waits for and the served food's itemID
        const char* refusalName; // what a refusal tells the reviews
        std::string_view textKey; // the order's text
    };
    static constexpr Product products[6] = {{"chocolate", "chocolate", CustomerTexts::orderChocolate},
                                            {"cola", "coke", CustomerTexts::orderCola},
                                            {"energy", "energy", CustomerTexts::orderEnergy},
                                            {"waterbootle", "water", CustomerTexts::orderWater},
                                            {"hotdog", "hotdog", CustomerTexts::orderHotdog},
                                            {"hamburger", "hamburger", CustomerTexts::orderHamburger}};

    void awake() override;
    ~OrderManager() override;

private:
    // Index into products of an ordinary order, or -1 when the customer refused it.
    int ordinaryChoice(Civil* customer);
    // Index into products of a cheap order, or -1 when nothing is priced very low.
    int cheapChoice();
    // Posts the order and returns the product's current price.
    float post(const std::string& seatName, int product, Civil* customer);
};

} // namespace bl
