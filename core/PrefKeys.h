#pragma once
#include <array>
#include <string>
#include <string_view>

namespace bl {

// Every key the game writes to the preference store. Keys of saved records are a slot's object name
// followed by one of the suffixes (slotKey builds them). Kitchen stock and coin prices use keys named
// on their scene objects, so they are not listed here; they must differ from all of these.
struct PrefKeys {
    // The player and the cafe.
    static constexpr std::string_view money = "money";
    static constexpr std::string_view gamestart = "gamestart";
    static constexpr std::string_view gamestyle = "gamestyle";
    static constexpr std::string_view cafename = "cafename";
    static constexpr std::string_view language = "language";
    static constexpr std::string_view volume = "volume";
    static constexpr std::string_view sensitivity = "sensitivity"; // look sensitivity, a factor
    // The window mode chosen in the options: the resolution and the full-screen flag (50 yes, 0 no).
    static constexpr std::string_view screenwidth = "screenwidth";
    static constexpr std::string_view screenheight = "screenheight";
    static constexpr std::string_view fullscreen = "fullscreen";
    static constexpr std::string_view gametimeday = "gametimeday";
    static constexpr std::string_view hungry = "hungry";
    static constexpr std::string_view storepoint = "storepoint";

    // Saved records: counters, then the suffixes appended to a slot's name.
    static constexpr std::string_view saveitemNumber = "saveitemNumber";
    static constexpr std::string_view savebillNumber = "savebillNumber";
    static constexpr std::string_view slotBool = "bool";
    static constexpr std::string_view slotPosX = "posX";
    static constexpr std::string_view slotPosY = "posY";
    static constexpr std::string_view slotPosZ = "posZ";
    static constexpr std::string_view slotRotX = "rotX";
    static constexpr std::string_view slotRotY = "rotY";
    static constexpr std::string_view slotRotZ = "rotZ";
    static constexpr std::string_view slotItemid = "itemid";
    static constexpr std::string_view slotRbkin = "rbkin";
    static constexpr std::string_view slotPoster = "poster";
    static constexpr std::string_view slotBillname = "billname";
    static constexpr std::string_view slotBillprice = "billprice";
    static constexpr std::string_view slotBillwaitingtime = "billwaitingtime";

    // Prices.
    static constexpr std::string_view cafecounterprices = "cafecounterprices";
    static constexpr std::string_view tokenPrices = "tokenPrices";
    static constexpr std::string_view cokePrices = "cokePrices";
    static constexpr std::string_view waterPrices = "waterPrices";
    static constexpr std::string_view chocoPrices = "chocoPrices";
    static constexpr std::string_view energyPrices = "energyPrices";
    static constexpr std::string_view hotDogPrices = "hotDogPrices";
    static constexpr std::string_view hamburgerPrices = "hamburgerPrices";

    // Rooms, staff and the fridge.
    static constexpr std::string_view buykitchen = "buykitchen";
    static constexpr std::string_view buyfirstlock = "buyfirstlock";
    static constexpr std::string_view buysecondlock = "buysecondlock";
    static constexpr std::string_view buythirdlock = "buythirdlock";
    static constexpr std::string_view buyfourthlock = "buyfourthlock";
    static constexpr std::string_view buyfivethlock = "buyfivethlock";
    static constexpr std::string_view buysixthlock = "buysixthlock";
    static constexpr std::string_view buychef = "buychef";
    static constexpr std::string_view buybodyguard = "buybodyguard";
    static constexpr std::string_view pizzaCount = "pizzaCount";
    static constexpr std::string_view donutCount = "donutCount";
    static constexpr std::string_view soupCount = "soupCount";
    static constexpr std::string_view foodCount = "foodCount";
    static constexpr std::string_view breadCount = "breadCount";

    // Game licences.
    static constexpr std::string_view price_gtu6 = "price_gtu6";
    static constexpr std::string_view price_cyber = "price_cyber";
    static constexpr std::string_view price_zifa = "price_zifa";
    static constexpr std::string_view price_Countie = "price_Countie";
    static constexpr std::string_view price_BugRoyale = "price_BugRoyale";
    static constexpr std::string_view price_Minercrafter = "price_Minercrafter";
    static constexpr std::string_view price_biable = "price_biable";
    static constexpr std::string_view price_halflive = "price_halflive";
    static constexpr std::string_view price_star = "price_star";
    static constexpr std::string_view price_thelast = "price_thelast";
    static constexpr std::string_view price_thewitcer = "price_thewitcer";
    static constexpr std::string_view price_zarvel = "price_zarvel";

    // Decoration.
    static constexpr std::string_view wallpaperCount = "wallpaperCount";

    // Crypto holdings.
    static constexpr std::string_view btc = "btc";
    static constexpr std::string_view eth = "eth";
    static constexpr std::string_view ltc = "ltc";
    static constexpr std::string_view xrp = "xrp";
    static constexpr std::string_view doge = "doge";
    static constexpr std::string_view dash = "dash";
    static constexpr std::string_view eos = "eos";
    static constexpr std::string_view monero = "monero";
    static constexpr std::string_view tether = "tether";
    static constexpr std::string_view zcash = "zcash";
    static constexpr std::string_view cardano = "cardano";
    static constexpr std::string_view iota = "iota";
    static constexpr std::string_view coinChange = "coinChange";

    // Dark web.
    static constexpr std::string_view protectedtime = "protectedtime";
    static constexpr std::string_view adblockTime = "adblockTime";

    // Every whole key above, for checks that a scene-named key collides with none of them.
    static constexpr std::array wholeKeys{
        money, gamestart, gamestyle, cafename, language, volume, sensitivity, screenwidth, screenheight, fullscreen, gametimeday, hungry, storepoint,
        saveitemNumber, savebillNumber,
        cafecounterprices, tokenPrices, cokePrices, waterPrices, chocoPrices, energyPrices, hotDogPrices,
        hamburgerPrices,
        buykitchen, buyfirstlock, buysecondlock, buythirdlock, buyfourthlock, buyfivethlock, buysixthlock,
        buychef, buybodyguard, pizzaCount, donutCount, soupCount, foodCount, breadCount,
        price_gtu6, price_cyber, price_zifa, price_Countie, price_BugRoyale, price_Minercrafter, price_biable,
        price_halflive, price_star, price_thelast, price_thewitcer, price_zarvel,
        wallpaperCount,
        btc, eth, ltc, xrp, doge, dash, eos, monero, tether, zcash, cardano, iota, coinChange,
        protectedtime, adblockTime};

    // The suffixes of saved records.
    static constexpr std::array slotSuffixes{slotBool,  slotPosX,   slotPosY,     slotPosZ,      slotRotX,
                                             slotRotY,  slotRotZ,   slotItemid,   slotRbkin,     slotPoster,
                                             slotBillname, slotBillprice, slotBillwaitingtime};

    // The key of one field of a saved record: the slot's object name followed by the suffix.
    static std::string slotKey(std::string_view slotName, std::string_view suffix) {
        std::string key;
        key.reserve(slotName.size() + suffix.size());
        key.append(slotName).append(suffix);
        return key;
    }
};

} // namespace bl
