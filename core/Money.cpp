#include "core/Money.h"

#include <charconv>
#include <cmath>

#include "core/PrefKeys.h"
#include "platform/scene/Log.h"
#include "platform/store/PrefStore.h"

namespace bl {

float Money::read() const { return store_.getFloat(PrefKeys::money); }

bool Money::write(float cash) {
    if (!std::isfinite(cash)) {
        if (log_) log_->error("money error");
        return false;
    }
    store_.setFloat(PrefKeys::money, cash);
    return true;
}

bool Money::add(float amount) { return write(read() + amount); }

bool Money::spend(float price) {
    const float cash = read();
    if (!(cash >= price)) return false; // also false for a NaN price
    return write(cash - price);
}

std::string Money::format(float amount, int decimals) {
    if (!std::isfinite(amount)) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, decimals);
    if (ec != std::errc{}) return "0";
    return std::string(buffer, end);
}

} // namespace bl
