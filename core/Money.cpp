#include "core/Money.h"

#include <charconv>

#include "core/PrefKeys.h"
#include "platform/store/PrefStore.h"

namespace bl {

float Money::read() const { return store_.getFloat(PrefKeys::money); }

void Money::add(float amount) { store_.setFloat(PrefKeys::money, read() + amount); }

bool Money::spend(float price) {
    const float cash = read();
    if (cash < price) return false;
    store_.setFloat(PrefKeys::money, cash - price);
    return true;
}

std::string Money::format(float amount, int decimals) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, decimals);
    if (ec != std::errc{}) return "0";
    return std::string(buffer, end);
}

} // namespace bl
