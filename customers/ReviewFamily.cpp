/*
 * Holds the review tables and looks them up. Each family pairs the name of a request with a span
 * over a constant table of text keys and star ranges. Callers take a fixed family directly or find
 * a price family by product name, then ask a text for its range in the current language. Nothing
 * here draws a score or loads a text.
 */
#include "customers/ReviewFamily.h"

#include "core/Language.h"

namespace bl {

namespace {

using Text = ReviewFamily::Text;
using Range = ReviewFamily::Range;

// The families keep spans over these tables, not copies, so the tables must live as long as the
// program.
constexpr Text kHigh[] = {
    {"review.high.0", {4, 5}},
    {"review.high.1", {4, 5}},
    {"review.high.2", {4, 5}},
    {"review.high.3", {4, 5}},
};
// The second text has its own English range: up to 3.75 stars in English, 3.7 in the other
// languages.
constexpr Text kMiddle[] = {
    {"review.middle.0", {2.5f, 3.7f}},
    {"review.middle.1", {2.5f, 3.7f}, Range{2.5f, 3.75f}},
    {"review.middle.2", {2.5f, 3.5f}},
    {"review.middle.3", {2.5f, 3.75f}},
};
// Only the last text differs in English, where its score may fall to 1 star instead of 1.5.
constexpr Text kLow[] = {
    {"review.low.0", {1.5f, 2.5f}},
    {"review.low.1", {1.5f, 2.5f}},
    {"review.low.2", {1.5f, 2.5f}},
    {"review.low.3", {1.5f, 2.5f}, Range{1, 2.5f}},
};
constexpr Text kFewGames[] = {
    {"review.fewgames.0", {2, 3}},
    {"review.fewgames.1", {2, 3}},
    {"review.fewgames.2", {2, 3}},
    {"review.fewgames.3", {2, 3}},
};
// The same words in English, told two ways in the other languages.
constexpr Text kAdult[] = {
    {"review.adult.0", {1.5f, 2.2f}},
    {"review.adult.1", {1.5f, 2.2f}},
};
constexpr Text kArcade[] = {
    {"review.arcade.0", {3, 4.5f}},
    {"review.arcade.1", {3, 4.2f}},
    {"review.arcade.2", {3, 4}},
};
constexpr Text kTableBroken[] = {
    {"review.tablebroken.0", {2, 3.5f}},
    {"review.tablebroken.1", {2, 3.5f}},
    {"review.tablebroken.2", {2, 3.5f}},
    {"review.tablebroken.3", {1, 2.5f}},
};
// The owner threw out a beggar: two customers liked it, two did not.
constexpr Text kBeggar[] = {
    {"review.beggar.0", {4, 5}},
    {"review.beggar.1", {4, 5}},
    {"review.beggar.2", {1.5f, 2.5f}},
    {"review.beggar.3", {1.5f, 2.5f}},
};

// Shared by the high-price texts, so a change here moves all six products at once.
constexpr Range kPrice{1.5f, 3.4f};
// The first text scores 3 to 4 stars, and kPrice applies to it only in English.
constexpr Text kChocolate[] = {
    {"review.price.chocolate.0", {3, 4}, kPrice},
    {"review.price.chocolate.1", kPrice},
    {"review.price.chocolate.2", kPrice},
    {"review.price.chocolate.3", kPrice},
};
constexpr Text kCoke[] = {
    {"review.price.coke.0", kPrice},
    {"review.price.coke.1", kPrice},
    {"review.price.coke.2", kPrice},
    {"review.price.coke.3", kPrice},
};
constexpr Text kEnergy[] = {
    {"review.price.energy.0", kPrice},
    {"review.price.energy.1", kPrice},
    {"review.price.energy.2", kPrice},
    {"review.price.energy.3", kPrice},
};
constexpr Text kWater[] = {
    {"review.price.water.0", kPrice},
    {"review.price.water.1", kPrice},
    {"review.price.water.2", kPrice},
    {"review.price.water.3", kPrice},
};
constexpr Text kHotdog[] = {
    {"review.price.hotdog.0", kPrice},
    {"review.price.hotdog.1", kPrice},
    {"review.price.hotdog.2", kPrice},
    {"review.price.hotdog.3", kPrice},
};
constexpr Text kHamburger[] = {
    {"review.price.hamburger.0", kPrice},
    {"review.price.hamburger.1", kPrice},
    {"review.price.hamburger.2", kPrice},
    {"review.price.hamburger.3", kPrice},
};

// Must stay in the order of ReviewFamily::products, because highPrice uses an index found there to
// pick the family here.
const ReviewFamily kPriceFamilies[ReviewFamily::productCount] = {
    {"HighPriceComment chocolate", kChocolate}, {"HighPriceComment coke", kCoke},
    {"HighPriceComment energy", kEnergy},       {"HighPriceComment water", kWater},
    {"HighPriceComment hotdog", kHotdog},       {"HighPriceComment hamburger", kHamburger},
};

} // namespace

ReviewFamily::Range ReviewFamily::Text::rangeIn(std::size_t languageIndex) const {
    // The language index is looked up only for texts with an English range; the rest return the
    // common range straight away.
    if (english && Language::indexOf(Language::english) == languageIndex) return *english;
    return range;
}

const ReviewFamily ReviewFamily::highHappiness{"HighHappiniesComment", kHigh};
const ReviewFamily ReviewFamily::middleHappiness{"MiddleHappiniesComment", kMiddle};
const ReviewFamily ReviewFamily::lowHappiness{"LowHappiniesComment", kLow};
const ReviewFamily ReviewFamily::fewGames{"PcGameComment", kFewGames};
const ReviewFamily ReviewFamily::adultVideos{"XXXComment", kAdult};
const ReviewFamily ReviewFamily::arcadeMachines{"ArcadeMachineComment", kArcade};
const ReviewFamily ReviewFamily::tableBroken{"TableBrokenComment", kTableBroken};
const ReviewFamily ReviewFamily::beggar{"BeggarComment", kBeggar};

// These are the names highPrice accepts, spelled exactly so: "coke" is index 1 and gives the coke
// family, while "cola" matches nothing and gives null.
const std::array<std::string_view, ReviewFamily::productCount> ReviewFamily::products{
    "chocolate", "coke", "energy", "water", "hotdog", "hamburger"};

const ReviewFamily* ReviewFamily::highPrice(std::string_view product) {
    for (std::size_t i = 0; i < products.size(); ++i)
        if (products[i] == product) return &kPriceFamilies[i];
    return nullptr;
}

// The price families are listed by hand, so a new product needs an entry here as well as in
// products and kPriceFamilies.
std::span<const ReviewFamily* const> ReviewFamily::all() {
    // Static, because the returned span points into this array after the call ends.
    static const ReviewFamily* const families[] = {
        &highHappiness, &middleHappiness, &lowHappiness, &fewGames, &adultVideos, &arcadeMachines, &tableBroken,
        &beggar, &kPriceFamilies[0], &kPriceFamilies[1], &kPriceFamilies[2], &kPriceFamilies[3],
        &kPriceFamilies[4], &kPriceFamilies[5]};
    return families;
}

} // namespace bl
