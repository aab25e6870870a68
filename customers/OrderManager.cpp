/*
 * Decides what a customer orders and records it with the message list, the customer and the seat.
 * The Set methods choose a product, either one drawn from six or the first very cheap one in a
 * preference row, where -1 means no order. The shared need template then posts the message and
 * writes item and price to the seat. Prices supplies statuses and prices, and a refused price is
 * passed on to CommentManager as a review.
 */
#include "customers/OrderManager.h"

#include "core/Language.h"
#include "core/LocalizedText.h"
#include "customers/Civil.h"
#include "customers/CommentManager.h"
#include "desktop/Message.h"
#include "desktop/MessageManager.h"
#include "desktop/Prices.h"
#include "equipment/ConsoleController.h"
#include "equipment/TableController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"

namespace bl {

BL_DEFINE_TYPE(OrderManager)

void OrderManager::describe(TypeBuilder<OrderManager>& t) {
    t.field("messageManager", &OrderManager::messageManager);
    using O = OrderManager;
    t.operation("SetOrderTable", &O::SetOrderTable);
    t.operation("SetOrderConsole", &O::SetOrderConsole);
    t.operation("VeryLowSetterTable", &O::VeryLowSetterTable);
    t.operation("VeryLowSetterConsole", &O::VeryLowSetterConsole);
    t.operation("VeryLowSetOrderTable", &O::VeryLowSetOrderTable);
    t.operation("VeryLowSetOrder2Table", &O::VeryLowSetOrder2Table);
    t.operation("VeryLowSetOrder3Table", &O::VeryLowSetOrder3Table);
    t.operation("VeryLowSetOrderConsole", &O::VeryLowSetOrderConsole);
    t.operation("VeryLowSetOrder2Console", &O::VeryLowSetOrder2Console);
    t.operation("VeryLowSetOrder3Console", &O::VeryLowSetOrder3Console);
    t.operation("NeedChocolateTable", &O::NeedChocolateTable);
    t.operation("NeedCokeTable", &O::NeedCokeTable);
    t.operation("NeedEnergyTable", &O::NeedEnergyTable);
    t.operation("NeedWaterBootleTable", &O::NeedWaterBootleTable);
    t.operation("NeedHotDogTable", &O::NeedHotDogTable);
    t.operation("NeedHamburgerTable", &O::NeedHamburgerTable);
    t.operation("NeedChocolateConsole", &O::NeedChocolateConsole);
    t.operation("NeedCokeConsole", &O::NeedCokeConsole);
    t.operation("NeedEnergyConsole", &O::NeedEnergyConsole);
    t.operation("NeedWaterBootleConsole", &O::NeedWaterBootleConsole);
    t.operation("NeedHotDogConsole", &O::NeedHotDogConsole);
    t.operation("NeedHamburgerConsole", &O::NeedHamburgerConsole);
}

void OrderManager::awake() { Instance = this; }

OrderManager::~OrderManager() {
    if (Instance == this) Instance = nullptr;
}

namespace {

// The product is an index from 0 to 5 and is not checked, so a -1 from the choice methods must be
// caught earlier. This table, the one in priceOf and the products table have to keep the same
// order: index 3 is water here and in priceOf.
const std::string& statusOf(const Prices& p, int product) {
    static constexpr std::string Prices::* statuses[6] = {&Prices::statusChoco,  &Prices::statusCoke,
                                                          &Prices::statusEnergy, &Prices::statusWater,
                                                          &Prices::statusHotDog, &Prices::statusHamburger};
    return p.*statuses[product];
}

float priceOf(const Prices& p, int product) {
    static constexpr float Prices::* prices[6] = {&Prices::chocoPrices, &Prices::cokePrices,   &Prices::energyPrices,
                                                  &Prices::waterPrices, &Prices::hotDogPrices, &Prices::hamburgerPrices};
    return p.*prices[product];
}

// The seat's kind that an operation on this kind of seat serves.
constexpr const char* kindOf(const TableController*) { return "pc"; }
// The pointer selects the overload and is not read, so a null seat can be passed.
constexpr const char* kindOf(const ConsoleController*) { return "console"; }

} // namespace

// When select gives nothing, a text is still used if it is identical in all languages, since the
// language then makes no difference. One that differs or is absent in some language gives no text,
// and the order goes without a message.
std::optional<std::string> OrderManager::orderText(std::string_view key) const {
    const LocalizedText text = LocalizedText::fromCatalog(engine().texts(), key);
    if (auto chosen = text.select(engine().prefs())) return chosen;
    const std::optional<std::string>& first = text.in(0);
    if (!first) return std::nullopt;
    for (std::size_t i = 1; i < Language::count; ++i)
        if (text.in(i) != first) return std::nullopt;
    return first;
}

// A draw of 4 becomes product 3, water. At status "vhigh" the customer loses 10 to 30 happiness,
// the refusal is reviewed and -1 is returned; without Prices nothing is refused. A null customer
// skips the happiness draw, which shifts the later draws on the stream.
int OrderManager::ordinaryChoice(Civil* customer) {
    const int product = engine().random().rangeInclusive(1, 6) - 1;
    const Prices* prices = Prices::Instance;
    if (!prices || statusOf(*prices, product) != "vhigh") return product;
    if (customer) customer->happynies -= engine().random().range(10.0f, 30.0f);
    if (CommentManager::Instance) CommentManager::Instance->HighPriceComment(products[product].refusalName);
    return -1;
}

// The order within the row is the preference: the first product at "vlow" wins, even if later ones
// are as cheap. Without Prices the answer is -1, whereas ordinaryChoice still places an order.
int OrderManager::cheapChoice(int preference) {
    const Prices* prices = Prices::Instance;
    if (!prices) return -1;
    for (int product : cheapPreferences[static_cast<std::size_t>(preference)])
        if (statusOf(*prices, product) == "vlow") return product;
    return -1;
}

float OrderManager::post(const std::string& seatName, int product, Civil* customer) {
    const Product& p = products[static_cast<std::size_t>(product)];
    // Drawn before it is known whether a message can be posted, so this step moves the random
    // stream on equally with or without a messageManager.
    const int wording = engine().random().rangeInclusive(0, 3);
    Message* posted = nullptr;
    if (messageManager) {
        if (auto text = orderText(p.texts[static_cast<std::size_t>(wording)]))
            posted = messageManager->GenerateMessage(seatName, *text, p.item, customer ? &customer->gameObject() : nullptr);
    }
    // The customer strikes its own entry once served or gone; an order without one strikes nothing.
    if (customer) customer->myMessage = posted;
    // Without Prices the order still stands, at a price of 0.
    return Prices::Instance ? priceOf(*Prices::Instance, product) : 0;
}

template <class Seat>
void OrderManager::need(int product, const std::string& seatName, Seat* seat, const std::string& kind,
                        Civil* customer) {
    // The price is taken now: a later change of the price does not alter this order.
    const float price = post(seatName, product, customer);
    // By now the message is posted and the customer linked to it; a kind that does not match or a
    // null seat just leaves the seat unwritten.
    if (kind != kindOf(seat) || !seat) return;
    seat->neededItems = products[static_cast<std::size_t>(product)].item;
    seat->deliveredPrice = price;
}

template <class Seat>
void OrderManager::cheap(int preference, const std::string& seatName, Seat* seat, const std::string& kind,
                         Civil* customer) {
    const int product = cheapChoice(preference);
    // With nothing cheap enough the customer stays silent: no wording is drawn, no message is
    // posted and the customer's myMessage keeps its value.
    if (product >= 0) need(product, seatName, seat, kind, customer);
}

// The template bodies live in this file, so both seat types are instantiated here for callers that
// see just the declarations.
template void OrderManager::need(int, const std::string&, TableController*, const std::string&, Civil*);
template void OrderManager::need(int, const std::string&, ConsoleController*, const std::string&, Civil*);
template void OrderManager::cheap(int, const std::string&, TableController*, const std::string&, Civil*);
template void OrderManager::cheap(int, const std::string&, ConsoleController*, const std::string&, Civil*);

void OrderManager::SetOrderTable(std::string seatName, TableController* seat, std::string kind, Civil* customer) {
    const int product = ordinaryChoice(customer);
    // A refusal leaves the seat's earlier neededItems and deliveredPrice as they were.
    if (product >= 0) need(product, seatName, seat, kind, customer);
}

void OrderManager::SetOrderConsole(std::string seatName, ConsoleController* seat, std::string kind, Civil* customer) {
    const int product = ordinaryChoice(customer);
    if (product >= 0) need(product, seatName, seat, kind, customer);
}

void OrderManager::VeryLowSetterTable(std::string seatName, TableController* seat, std::string kind, Civil* customer) {
    // Draws one of the three preference rows, 0 to 2, before any price is looked at, so the draw
    // is spent even when no order follows.
    cheap(engine().random().rangeInclusive(0, 2), seatName, seat, kind, customer);
}

void OrderManager::VeryLowSetterConsole(std::string seatName, ConsoleController* seat, std::string kind,
                                        Civil* customer) {
    cheap(engine().random().rangeInclusive(0, 2), seatName, seat, kind, customer);
}

} // namespace bl
