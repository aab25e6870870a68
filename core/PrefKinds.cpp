/*
 * Holds a table of the value kind that belongs to each whole preference key, and uses it in two
 * ways. One lookup tells a caller the kind of a single key. The repair pass walks the same table,
 * replaces float values that are NaN or infinite with 0 and reports each replacement as text. Keys
 * built from a slot's name are not in the table, so neither use covers them.
 */
#include "core/PrefKinds.h"

#include <cmath>

#include "core/PrefKeys.h"

namespace bl {
namespace {

using Kind = PrefStore::Kind;

struct KeyKind {
    // Views the constants in PrefKeys, which last for the whole program, so the table owns no
    // strings.
    std::string_view key;
    Kind kind;
};

// A key added to PrefKeys needs a row here as well; without one, the lookup gives none and the
// repair passes it over. Kinds do not follow the groups of keys: cafecounterprices is an Int among
// Float prices, and coinChange is an Int beside the Float coin holdings.
constexpr KeyKind kKinds[] = {
    {PrefKeys::money, Kind::Float},
    {PrefKeys::gamestart, Kind::Int},
    {PrefKeys::gamestyle, Kind::String},
    {PrefKeys::cafename, Kind::String},
    {PrefKeys::language, Kind::String},
    {PrefKeys::volume, Kind::Float},
    {PrefKeys::sensitivity, Kind::Float},
    {PrefKeys::screenwidth, Kind::Int},
    {PrefKeys::screenheight, Kind::Int},
    {PrefKeys::fullscreen, Kind::Int},
    {PrefKeys::gametimeday, Kind::Int},
    {PrefKeys::hungry, Kind::Float},
    {PrefKeys::storepoint, Kind::Float},
    {PrefKeys::saveitemNumber, Kind::Int},
    {PrefKeys::savebillNumber, Kind::Int},
    {PrefKeys::cafecounterprices, Kind::Int},
    {PrefKeys::tokenPrices, Kind::Float},
    {PrefKeys::cokePrices, Kind::Float},
    {PrefKeys::waterPrices, Kind::Float},
    {PrefKeys::chocoPrices, Kind::Float},
    {PrefKeys::energyPrices, Kind::Float},
    {PrefKeys::hotDogPrices, Kind::Float},
    {PrefKeys::hamburgerPrices, Kind::Float},
    {PrefKeys::buykitchen, Kind::Int},
    {PrefKeys::buyfirstlock, Kind::Int},
    {PrefKeys::buysecondlock, Kind::Int},
    {PrefKeys::buythirdlock, Kind::Int},
    {PrefKeys::buyfourthlock, Kind::Int},
    {PrefKeys::buyfivethlock, Kind::Int},
    {PrefKeys::buysixthlock, Kind::Int},
    {PrefKeys::buychef, Kind::Int},
    {PrefKeys::buybodyguard, Kind::Int},
    {PrefKeys::pizzaCount, Kind::Int},
    {PrefKeys::donutCount, Kind::Int},
    {PrefKeys::soupCount, Kind::Int},
    {PrefKeys::foodCount, Kind::Int},
    {PrefKeys::breadCount, Kind::Int},
    {PrefKeys::price_gtu6, Kind::Int},
    {PrefKeys::price_cyber, Kind::Int},
    {PrefKeys::price_zifa, Kind::Int},
    {PrefKeys::price_Countie, Kind::Int},
    {PrefKeys::price_BugRoyale, Kind::Int},
    {PrefKeys::price_Minercrafter, Kind::Int},
    {PrefKeys::price_biable, Kind::Int},
    {PrefKeys::price_halflive, Kind::Int},
    {PrefKeys::price_star, Kind::Int},
    {PrefKeys::price_thelast, Kind::Int},
    {PrefKeys::price_thewitcer, Kind::Int},
    {PrefKeys::price_zarvel, Kind::Int},
    {PrefKeys::wallpaperCount, Kind::Int},
    {PrefKeys::btc, Kind::Float},
    {PrefKeys::eth, Kind::Float},
    {PrefKeys::ltc, Kind::Float},
    {PrefKeys::xrp, Kind::Float},
    {PrefKeys::doge, Kind::Float},
    {PrefKeys::dash, Kind::Float},
    {PrefKeys::eos, Kind::Float},
    {PrefKeys::monero, Kind::Float},
    {PrefKeys::tether, Kind::Float},
    {PrefKeys::zcash, Kind::Float},
    {PrefKeys::cardano, Kind::Float},
    {PrefKeys::iota, Kind::Float},
    {PrefKeys::coinChange, Kind::Int},
    {PrefKeys::protectedtime, Kind::Int},
    {PrefKeys::adblockTime, Kind::Int},
};

} // namespace

// Compares whole keys exactly, row by row. None means that the key is not listed here, whatever
// the store may hold under it.
std::optional<PrefStore::Kind> PrefKinds::expected(std::string_view key) {
    for (const KeyKind& k : kKinds)
        if (k.key == key) return k.kind;
    return std::nullopt;
}

std::vector<std::string> PrefKinds::repair(PrefStore& store) {
    std::vector<std::string> notes;
    for (const KeyKind& k : kKinds) {
        // Both the table and the store must say Float. A value stored under another kind is left
        // untouched rather than read as a float.
        if (k.kind != Kind::Float || store.kindOf(k.key) != Kind::Float) continue;
        const float value = store.getFloat(k.key);
        if (std::isfinite(value)) continue;
        // A bad value under "money" would not go away in play: adding to NaN or infinity gives
        // another result that Money refuses to write, and a NaN cash fails every price comparison
        // in spend.
        store.setFloat(k.key, 0.0f);
        // The text is chosen from the value read before the overwrite. A NaN under "money" gives
        // "the store held no number under 'money'; it is set to 0". An empty list therefore means
        // that nothing was replaced.
        notes.push_back("the store held " + std::string(std::isnan(value) ? "no number" : "an infinite number") +
                        " under '" + std::string(k.key) + "'; it is set to 0");
    }
    return notes;
}

} // namespace bl
