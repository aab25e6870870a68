/*
 * Keeps a stock count in the preference store and shows it with the unit price. Each read goes to
 * the store, so two components with the same key show the same count.
 */
#include "desktop/FoodStock.h"

#include "core/Money.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(FoodStock)

void FoodStock::describe(TypeBuilder<FoodStock>& t) {
    t.field("objPrefs", &FoodStock::objPrefs);
    t.field("price", &FoodStock::price);
    t.field("amountTxt", &FoodStock::amountTxt);
    t.field("priceTxt", &FoodStock::priceTxt);
}

int FoodStock::stock() const { return objPrefs.empty() ? 0 : engine().prefs().getInt(objPrefs); }

bool FoodStock::buyOne() {
    // Payment comes before the count is raised, so a failed spend leaves the stock alone.
    if (objPrefs.empty() || !Money::of(engine()).spend(price, MoneyReason::Purchase)) return false;
    engine().prefs().setInt(objPrefs, stock() + 1);
    return true;
}

void FoodStock::takeOne() {
    // An empty key reads as 0, so nothing is written for it either.
    if (const int n = stock(); n > 0) engine().prefs().setInt(objPrefs, n - 1);
}

void FoodStock::update() {
    if (amountTxt) amountTxt->text = std::to_string(stock());
    if (priceTxt) priceTxt->text = Money::format(price, 2) + "$";
}

} // namespace bl
