/*
 * Changes the cash in one path: add and spend read it once, work out the new amount and hand both
 * to write. That step refuses a result that is not finite, stores any other and records the
 * difference in the ledger.
 */
#include "core/Money.h"

#include <charconv>
#include <cmath>

#include "core/Ledger.h"
#include "core/PrefKeys.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/store/PrefStore.h"

namespace bl {

Money Money::of(Engine& engine) { return Money(engine.prefs(), &engine.log(), &engine.service<Ledger>()); }

float Money::read() const { return store_.getFloat(PrefKeys::money); }

bool Money::write(float before, float cash, MoneyReason reason) {
    if (!std::isfinite(cash)) {
        if (log_) log_->error("money error");
        return false;
    }
    store_.setFloat(PrefKeys::money, cash);
    // The ledger keeps the change the cash took after rounding, so that its sum follows the cash.
    if (ledger_ && cash != before)
        ledger_->record(store_.getInt(PrefKeys::gametimeday), reason, static_cast<double>(cash) - before);
    return true;
}

bool Money::add(float amount, MoneyReason reason) {
    const float cash = read();
    return write(cash, cash + amount, reason);
}

bool Money::spend(float price, MoneyReason reason) {
    const float cash = read();
    // A price of minus infinity passes this test, but the infinite result is then refused by
    // write.
    if (!(cash >= price)) return false; // also false for a NaN price
    return write(cash, cash - price, reason);
}

std::string Money::format(float amount, int decimals) {
    if (!std::isfinite(amount)) return "0";
    // The largest float has 39 digits before the point, so two decimals fit easily; asking for
    // more than the buffer holds gives "0".
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, decimals);
    if (ec != std::errc{}) return "0";
    return std::string(buffer, end);
}

} // namespace bl
