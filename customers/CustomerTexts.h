#pragma once
#include <array>
#include <string_view>

namespace bl {

// The keys of the texts customers post themselves (assets/text/customers.json); each exists
// in all nine languages.
struct CustomerTexts {
    // Reviews on sitting down in a room too cold or too hot.
    static constexpr std::string_view cold = "customers.review.cold";
    static constexpr std::string_view veryCold = "customers.review.very_cold";
    static constexpr std::string_view weakFan = "customers.review.weak_fan";
    static constexpr std::string_view fanCooled = "customers.review.fan_cooled";
    static constexpr std::string_view hot = "customers.review.hot";
    static constexpr std::string_view sweltering = "customers.review.sweltering";
    static constexpr std::string_view uselessFan = "customers.review.useless_fan";
    // No arcade machine at this token price.
    static constexpr std::string_view tokenExpensive = "customers.review.token_expensive";
    // Hit with the bat while innocent: one of three.
    static constexpr std::array<std::string_view, 3> hit = {
        "customers.review.hit_not_guilty", "customers.review.hit_owner", "customers.review.hit_rude"};
    static constexpr std::array<std::string_view, 11> all = {
        cold, veryCold, weakFan, fanCooled, hot, sweltering, uselessFan, tokenExpensive, hit[0], hit[1], hit[2]};
};

} // namespace bl
