#pragma once
#include <string_view>

namespace bl {

// Why the player's cash changed: every change names one, and the ledger sums them by reason.
enum class MoneyReason {
    Other,
    SessionIncome, // what a customer paid for its time at a seat
    Tip,
    FoodSale,
    Purchase, // the shop, the stands, stock for the kitchen
    Bill,
    Fine,
    Staff,
    Rent,
    Refund,
};

constexpr std::string_view nameOf(MoneyReason r) {
    switch (r) {
    case MoneyReason::SessionIncome: return "session income";
    case MoneyReason::Tip: return "tip";
    case MoneyReason::FoodSale: return "food sale";
    case MoneyReason::Purchase: return "purchase";
    case MoneyReason::Bill: return "bill";
    case MoneyReason::Fine: return "fine";
    case MoneyReason::Staff: return "staff";
    case MoneyReason::Rent: return "rent";
    case MoneyReason::Refund: return "refund";
    case MoneyReason::Other: break;
    }
    return "other";
}

} // namespace bl
