#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace bl {

// One kind of review a customer writes when something happens (a happy visit, a price too high, a
// computer taken away): a few texts, each under its key in assets/text/reviews.json, and each with
// the star range its score is drawn from. A few texts score differently in English.
class ReviewFamily {
public:
    struct Range {
        float lo = 0;
        float hi = 0;
    };
    struct Text {
        std::string_view key;
        Range range;                        // in every language but English when `english` is set
        std::optional<Range> english = {};  // the English text's own range
        // The range for the language at `languageIndex` among the nine codes.
        Range rangeIn(std::size_t languageIndex) const;
    };

    std::string_view name; // the request that posts it
    std::span<const Text> texts;

    static const ReviewFamily highHappiness;
    static const ReviewFamily middleHappiness;
    static const ReviewFamily lowHappiness;
    static const ReviewFamily fewGames;
    static const ReviewFamily adultVideos;
    static const ReviewFamily arcadeMachines;
    static const ReviewFamily tableBroken;
    static const ReviewFamily beggar;

    // The six products whose price a customer may find too high, each a family of four texts.
    static constexpr std::size_t productCount = 6;
    static const std::array<std::string_view, productCount> products;
    // The family of a product name; null for any other name.
    static const ReviewFamily* highPrice(std::string_view product);

    // Every family, the six high-price ones last: what the text files must hold.
    static std::span<const ReviewFamily* const> all();
};

} // namespace bl
