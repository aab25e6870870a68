/*
 * Keeps a stock count in the preference store and shows it with the unit price. The component
 * caches no count: buying and taking write to the store, and the label reads it again in the next
 * update.
 */
#include "desktop/Food.h"

#include <charconv>

#include "core/Money.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(Food)

void Food::describe(TypeBuilder<Food>& t) {
    t.field("objPrefs", &Food::objPrefs);
    t.field("price", &Food::price);
    t.field("amountTxt", &Food::amountTxt);
    t.field("priceTxt", &Food::priceTxt);
}

int Food::stock() const { return objPrefs.empty() ? 0 : engine().prefs().getInt(objPrefs); }

bool Food::buyOne() {
    // The key is tested before spending, so a record without one takes no money.
    if (objPrefs.empty() || !Money::of(engine()).spend(price, MoneyReason::Purchase)) return false;
    engine().prefs().setInt(objPrefs, stock() + 1);
    return true;
}

void Food::takeOne() {
    if (const int n = stock(); n > 0) engine().prefs().setInt(objPrefs, n - 1);
}

std::string Food::priceLabel(float price) {
    char buf[32];
    // Given no format, to_chars writes the shortest form: 2.5 becomes "2.5$" and 3 becomes "3$".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, price);
    std::string out = ec == std::errc{} ? std::string(buf, end) : std::string("0");
    return out + "$";
}

void Food::update() {
    if (amountTxt) amountTxt->text = std::to_string(stock());
    if (priceTxt) priceTxt->text = priceLabel(price);
}

} // namespace bl
