#include "customers/OrderManager.h"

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

void OrderManager::describe(TypeBuilder<OrderManager>& t) { t.field("messageManager", &OrderManager::messageManager); }

void OrderManager::awake() { Instance = this; }

OrderManager::~OrderManager() {
    if (Instance == this) Instance = nullptr;
}

namespace {

const std::string* statusOf(const Prices& p, int product) {
    switch (product) {
    case 0: return &p.statusChoco;
    case 1: return &p.statusCoke;
    case 2: return &p.statusEnergy;
    case 3: return &p.statusWater;
    case 4: return &p.statusHotDog;
    case 5: return &p.statusHamburger;
    default: return nullptr;
    }
}

float priceOf(const Prices& p, int product) {
    constexpr float Prices::* prices[6] = {&Prices::chocoPrices,  &Prices::cokePrices,   &Prices::energyPrices,
                                           &Prices::waterPrices,  &Prices::hotDogPrices, &Prices::hamburgerPrices};
    return p.*prices[product];
}

// The three preference orders of a cheap order, by product index.
constexpr int cheapOrders[3][6] = {{0, 1, 2, 3, 4, 5}, {5, 3, 4, 1, 2, 0}, {2, 1, 4, 5, 3, 0}};

} // namespace

int OrderManager::ordinaryChoice(Civil* customer) {
    const int product = engine().random().rangeInclusive(1, 6) - 1;
    const Prices* prices = Prices::Instance;
    if (!prices || *statusOf(*prices, product) != "vhigh") return product;
    if (customer) customer->happynies -= engine().random().range(10.0f, 30.0f);
    if (CommentManager::Instance) CommentManager::Instance->HighPriceComment(products[product].refusalName);
    return -1;
}

int OrderManager::cheapChoice() {
    const int draw = engine().random().rangeInclusive(0, 2);
    const Prices* prices = Prices::Instance;
    if (!prices) return -1;
    for (int product : cheapOrders[draw])
        if (*statusOf(*prices, product) == "vlow") return product;
    return -1;
}

float OrderManager::post(const std::string& seatName, int product, Civil* customer) {
    const Product& p = products[product];
    if (messageManager) {
        if (auto text = LocalizedText::fromCatalog(engine().texts(), p.textKey).select(engine().prefs())) {
            Message* m = messageManager->GenerateMessage(seatName, *text, p.item, customer ? &customer->gameObject() : nullptr);
            if (customer && m) customer->myMessage = m;
        }
    }
    return Prices::Instance ? priceOf(*Prices::Instance, product) : 0;
}

void OrderManager::SetOrderTable(std::string seatName, TableController* seat, std::string kind, Civil* customer) {
    const int product = ordinaryChoice(customer);
    if (product < 0) return;
    const float price = post(seatName, product, customer);
    if (kind == "pc" && seat) {
        seat->neededItems = products[product].item;
        seat->deliveredPrice = price;
    }
}

void OrderManager::VeryLowSetterTable(std::string seatName, TableController* seat, std::string kind, Civil* customer) {
    const int product = cheapChoice();
    if (product < 0) return;
    const float price = post(seatName, product, customer);
    if (kind == "pc" && seat) {
        seat->neededItems = products[product].item;
        seat->deliveredPrice = price;
    }
}

void OrderManager::SetOrderConsole(std::string seatName, ConsoleController* seat, std::string kind, Civil* customer) {
    const int product = ordinaryChoice(customer);
    if (product < 0) return;
    const float price = post(seatName, product, customer);
    if (kind == "console" && seat) {
        seat->neededItems = products[product].item;
        seat->deliveredPrice = price;
    }
}

void OrderManager::VeryLowSetterConsole(std::string seatName, ConsoleController* seat, std::string kind,
                                        Civil* customer) {
    const int product = cheapChoice();
    if (product < 0) return;
    const float price = post(seatName, product, customer);
    if (kind == "console" && seat) {
        seat->neededItems = products[product].item;
        seat->deliveredPrice = price;
    }
}

} // namespace bl
