/*
 * Runs the price window: an hourly level set by a slider, and seven item prices stepped up and
 * down by buttons. The items share one table, kRows, so loading, display, stepping and status are
 * each written once and reach the fields through member pointers. awake loads the stored values
 * and must run before the prices are used; a button then changes a price, stores it and recomputes
 * the statuses. Labels are not touched by the buttons, because update rewrites them from the
 * prices.
 */
#include "desktop/Prices.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "core/PrefKeys.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/scene/TypeBuilder.h"
#include "time/TimerManager.h"

namespace bl {
namespace {

// The test is strict: a stored 0.25 is kept, 0.20 is replaced.
constexpr float kLowestStoredPrice = 0.25f; // a stored price below this is no price: the catalogue's is used
// With a catalogue price of 2.00 the ceiling is 5.00: a price of 4.75 may still rise to 5.00, and
// there it stops.
constexpr double kCeilingFactor = 2.5;       // a price rises only while below 2.5 x its catalogue price
constexpr float kClickVolume = 0.15f;
constexpr float kLockHour = 10.0f; // the hourly level locks from 10:00
// Slider position 3, the middle of five, which showLevel labels "0".
constexpr int kNormalLevel = 3;
constexpr double kUncoverDelay = 1.0;

// One price of the window: its field, label, catalogue price, status, status icon, key and steps.
struct PriceRow {
    float Prices::*price;
    Ref<Label> Prices::*label;
    float Prices::*catalogue;
    std::string Prices::*status;
    Ref<Image> Prices::*image;
    std::string_view key;
    // The amount one press adds or takes away.
    float step;
    // A press down has an effect only while the price is above this; the result itself may be
    // lower, as with tokens.
    float floor;
};

// Adding an item takes a row here, a matching RowIndex entry and its own pair of handlers.
constexpr std::array<PriceRow, 7> kRows{{
    {&Prices::hotDogPrices, &Prices::hotTogPricesTxT, &Prices::_hotdogstaticprices, &Prices::statusHotDog,
     &Prices::imgHotDog, PrefKeys::hotDogPrices, 0.25f, 0.25f},
    {&Prices::cokePrices, &Prices::cokePricesTxt, &Prices::_cokestaticPrices, &Prices::statusCoke, &Prices::imgCoke,
     PrefKeys::cokePrices, 0.25f, 0.25f},
    {&Prices::waterPrices, &Prices::waterPricesTxt, &Prices::_waterstaticPrices, &Prices::statusWater,
     &Prices::imgWater, PrefKeys::waterPrices, 0.25f, 0.25f},
    {&Prices::chocoPrices, &Prices::chocoPricesTxt, &Prices::_chocostaticPrices, &Prices::statusChoco,
     &Prices::imgChoco, PrefKeys::chocoPrices, 0.25f, 0.25f},
    {&Prices::energyPrices, &Prices::energyPricesTxt, &Prices::_energystaticPrices, &Prices::statusEnergy,
     &Prices::imgEnergy, PrefKeys::energyPrices, 0.25f, 0.25f},
    {&Prices::hamburgerPrices, &Prices::hamburgerPricesTxt, &Prices::_hamburgerstaticPrices,
     &Prices::statusHamburger, &Prices::imgHamburger, PrefKeys::hamburgerPrices, 0.25f, 0.25f},
    {&Prices::tokenPrices, &Prices::tokenPricesTxt, &Prices::_tokenStaticPrices, &Prices::statusToken,
     &Prices::imgToken, PrefKeys::tokenPrices, 2.0f, 2.0f},
}};

// Must list the rows in the order of kRows, since up and down use these values as indexes into it
// without a range check.
enum RowIndex { HotDog, Coke, Water, Choco, Energy, Hamburger, Token };

// Fixes two decimals, so 3.5 shows as "3.50"; snprintf cuts off text that would not fit the
// buffer.
std::string twoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

} // namespace

BL_DEFINE_TYPE(Prices)

void Prices::describe(TypeBuilder<Prices>& t) {
    t.field("cafePriceCounter", &Prices::cafePriceCounter);
    t.field("cafeCounterPriceSlider", &Prices::cafeCounterPriceSlider);
    t.field("sliderTxt", &Prices::sliderTxt);
    t.field("iconImage", &Prices::iconImage);
    t.field("img2x", &Prices::img2x);
    t.field("img1x", &Prices::img1x);
    t.field("imgNormal", &Prices::imgNormal);
    t.field("img1xx", &Prices::img1xx);
    t.field("img2xx", &Prices::img2xx);
    t.field("hotDogPrices", &Prices::hotDogPrices);
    t.field("cokePrices", &Prices::cokePrices);
    t.field("waterPrices", &Prices::waterPrices);
    t.field("chocoPrices", &Prices::chocoPrices);
    t.field("energyPrices", &Prices::energyPrices);
    t.field("hamburgerPrices", &Prices::hamburgerPrices);
    t.field("tokenPrices", &Prices::tokenPrices);
    t.field("hotTogPricesTxT", &Prices::hotTogPricesTxT);
    t.field("cokePricesTxt", &Prices::cokePricesTxt);
    t.field("waterPricesTxt", &Prices::waterPricesTxt);
    t.field("chocoPricesTxt", &Prices::chocoPricesTxt);
    t.field("energyPricesTxt", &Prices::energyPricesTxt);
    t.field("hamburgerPricesTxt", &Prices::hamburgerPricesTxt);
    t.field("tokenPricesTxt", &Prices::tokenPricesTxt);
    t.field("_hotdogstaticprices", &Prices::_hotdogstaticprices);
    t.field("_cokestaticPrices", &Prices::_cokestaticPrices);
    t.field("_waterstaticPrices", &Prices::_waterstaticPrices);
    t.field("_chocostaticPrices", &Prices::_chocostaticPrices);
    t.field("_energystaticPrices", &Prices::_energystaticPrices);
    t.field("_hamburgerstaticPrices", &Prices::_hamburgerstaticPrices);
    t.field("_tokenStaticPrices", &Prices::_tokenStaticPrices);
    t.field("statusHotDog", &Prices::statusHotDog);
    t.field("statusCoke", &Prices::statusCoke);
    t.field("statusWater", &Prices::statusWater);
    t.field("statusChoco", &Prices::statusChoco);
    t.field("statusEnergy", &Prices::statusEnergy);
    t.field("statusHamburger", &Prices::statusHamburger);
    t.field("statusToken", &Prices::statusToken);
    t.field("vlow", &Prices::vlow);
    t.field("low", &Prices::low);
    t.field("high", &Prices::high);
    t.field("vhigh", &Prices::vhigh);
    t.field("imgHotDog", &Prices::imgHotDog);
    t.field("imgCoke", &Prices::imgCoke);
    t.field("imgWater", &Prices::imgWater);
    t.field("imgChoco", &Prices::imgChoco);
    t.field("imgEnergy", &Prices::imgEnergy);
    t.field("imgHamburger", &Prices::imgHamburger);
    t.field("imgToken", &Prices::imgToken);
    t.field("cafePriceLock", &Prices::cafePriceLock);
    t.field("pcNormalBg", &Prices::pcNormalBg);
    t.operation("OnChangeCafePriceSlider", &Prices::OnChangeCafePriceSlider);
    t.operation("UpHotDogButton", &Prices::UpHotDogButton);
    t.operation("DownHotDogButton", &Prices::DownHotDogButton);
    t.operation("UpCokeButton", &Prices::UpCokeButton);
    t.operation("DownCokeButton", &Prices::DownCokeButton);
    t.operation("UpWaterButton", &Prices::UpWaterButton);
    t.operation("DownWaterButton", &Prices::DownWaterButton);
    t.operation("UpChocoButton", &Prices::UpChocoButton);
    t.operation("DownChocoButton", &Prices::DownChocoButton);
    t.operation("UpEnergyButton", &Prices::UpEnergyButton);
    t.operation("DownEnergyButton", &Prices::DownEnergyButton);
    t.operation("UpHamburgerButton", &Prices::UpHamburgerButton);
    t.operation("DownHamburgerButton", &Prices::DownHamburgerButton);
    t.operation("UpTokenButton", &Prices::UpTokenButton);
    t.operation("DownTokenButton", &Prices::DownTokenButton);
    t.operation("ChangePriceSetStatus", &Prices::ChangePriceSetStatus);
    t.operation("closeNormalBg", &Prices::closeNormalBg);
}

Prices::~Prices() {
    // Clears the pointer only if it is still this object's, so a window that woke later stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

void Prices::awake() {
    Instance = this;
    PrefStore& prefs = engine().prefs();

    // Zero or less counts as no stored level; the slider positions that showLevel knows start at
    // 1.
    cafePriceCounter = prefs.getInt(PrefKeys::cafecounterprices);
    if (cafePriceCounter <= 0) {
        // A new game: the normal level, and the slider stays where the scene put it.
        cafePriceCounter = kNormalLevel;
    } else if (cafeCounterPriceSlider) {
        // Set quietly: the stored level needs no writing back.
        cafeCounterPriceSlider->setValueWithoutNotify(static_cast<float>(cafePriceCounter));
    }
    // Reads the slider, not cafePriceCounter: in a new game the label and icon follow the position
    // set in the scene, and the first update copies that position into the counter.
    if (cafeCounterPriceSlider) showLevel(cafeCounterPriceSlider->value());

    // The catalogue prices must already be set, as they stand in for prices that were not stored.
    for (const PriceRow& row : kRows) {
        float stored = prefs.getFloat(row.key);
        this->*row.price = stored < kLowestStoredPrice ? this->*row.catalogue : stored;
    }
    // Comes after the whole loop, because each status is worked out from the loaded price.
    ChangePriceSetStatus();
    // The call is made by name, so the string has to match the operation registered in describe.
    invoke("closeNormalBg", kUncoverDelay);
}

void Prices::update() {
    // Rewritten on each update, so a price changed from anywhere shows without further calls.
    for (const PriceRow& row : kRows)
        if (Label* label = this->*row.label) label->text = twoDecimals(this->*row.price);
    // While there is a slider it decides the level: a value written to cafePriceCounter from
    // outside lasts only until the next update. The cast drops any fraction.
    if (cafeCounterPriceSlider) cafePriceCounter = static_cast<int>(cafeCounterPriceSlider->value());
    if (cafePriceLock && TimerManager::Instance) {
        // Worked out afresh on each update, so the lock also goes away once game_Time is back
        // below 10.
        const bool locked = TimerManager::Instance->game_Time >= kLockHour;
        // The object is switched only when its state differs, not on every update.
        if (cafePriceLock->activeSelf() != locked) cafePriceLock->setActive(locked);
    }
}

// Stores the level as soon as the slider moves; cafePriceCounter itself catches up in update.
void Prices::OnChangeCafePriceSlider() {
    if (!cafeCounterPriceSlider) return;
    const float v = cafeCounterPriceSlider->value();
    engine().prefs().setInt(PrefKeys::cafecounterprices, static_cast<int>(v));
    showLevel(v);
}

// Shows the label and icon that belong to a slider position from 1 to 5. Another value, such as
// 2.5, matches no entry and leaves the previous label and icon in place.
void Prices::showLevel(float sliderValue) {
    struct Level {
        const char* label;
        std::string Prices::*icon;
    };
    // The order carries the meaning: entry i belongs to slider position i + 1, so position 2 gives
    // "-1x" and position 5 gives "2x".
    static constexpr std::array<Level, 5> kLevels{{{"-2x", &Prices::img2x},
                                                   {"-1x", &Prices::img1x},
                                                   {"0", &Prices::imgNormal},
                                                   {"1x", &Prices::img1xx},
                                                   {"2x", &Prices::img2xx}}};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        if (sliderValue != static_cast<float>(i + 1)) continue;
        if (sliderTxt) sliderTxt->text = kLevels[i].label;
        if (iconImage) iconImage->sprite = this->*kLevels[i].icon;
    }
}

// Raises one row's price by its step, given a RowIndex value. With a catalogue price of 1.10 the
// ceiling is 2.75, so a price of 2.60 still passes the test and ends at 2.85; the next press
// changes nothing. The click sounds either way.
void Prices::up(int index) {
    const PriceRow& row = kRows[static_cast<std::size_t>(index)];
    float& price = this->*row.price;
    // Tested before the step, so the last step may carry the price past the ceiling.
    if (kCeilingFactor * static_cast<double>(this->*row.catalogue) > static_cast<double>(price)) {
        price += row.step;
        // Stored under the row's own key, so awake finds the new price at the next load.
        engine().prefs().setFloat(row.key, price);
        ChangePriceSetStatus();
    }
    playClick();
}

// Lowers one row's price by its step, given a RowIndex value. A food price of 0.40 would drop to
// 0.15 and is held at 0.25 instead; a token price of exactly 2 is not above its floor and stays.
void Prices::down(int index) {
    const PriceRow& row = kRows[static_cast<std::size_t>(index)];
    float& price = this->*row.price;
    // A step down is taken while the price is above the row's floor, so a token at 3 goes to 1 and
    // stays there. It never lands below the lowest price the store keeps, which would come back as
    // the catalogue price at the next load: a food price stops on its floor of 0.25.
    if (price > row.floor) price = std::max(price - row.step, kLowestStoredPrice);
    // Stored on each press, even when the price did not move; up stores only a changed price.
    engine().prefs().setFloat(row.key, price);
    playClick();
    ChangePriceSetStatus();
}

// Shared by both directions; without an AudioManager the press is silent.
void Prices::playClick() {
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(sounds->buttonClick, kClickVolume, 0);
}

// Sorts a price into four bands around its catalogue price. For a catalogue price of 2.00, 0.75 is
// "vlow", 1.00 to 2.00 is "low", 2.25 to 4.00 is "high" and 4.25 is "vhigh". A price equal to the
// catalogue's therefore counts as "low".
std::string Prices::statusOf(float price, float catalogue) {
    if (price > catalogue) return price > 2 * catalogue ? "vhigh" : "high";
    return price < 0.5f * catalogue ? "vlow" : "low";
}

// Recomputes all seven rows, not just the changed one. It has to be called after a price changes,
// since update refreshes the labels but not the statuses.
void Prices::ChangePriceSetStatus() {
    for (const PriceRow& row : kRows) {
        std::string& status = this->*row.status;
        status = statusOf(this->*row.price, this->*row.catalogue);
        Image* image = this->*row.image;
        // The status text is already set by now, so a row without an icon still reports its band.
        if (!image) continue;
        if (status == "vlow") image->sprite = vlow;
        else if (status == "low") image->sprite = low;
        else if (status == "high") image->sprite = high;
        else image->sprite = vhigh;
    }
}

// Hides the background object once the delay begun in awake has passed; nothing here shows it
// again.
void Prices::closeNormalBg() {
    if (pcNormalBg) pcNormalBg->setActive(false);
}

// The button handlers take no arguments, so each one fixes its row and direction; the rules for
// stepping and storing stay in up and down.
void Prices::UpHotDogButton() { up(HotDog); }
void Prices::DownHotDogButton() { down(HotDog); }
void Prices::UpCokeButton() { up(Coke); }
void Prices::DownCokeButton() { down(Coke); }
void Prices::UpWaterButton() { up(Water); }
void Prices::DownWaterButton() { down(Water); }
void Prices::UpChocoButton() { up(Choco); }
void Prices::DownChocoButton() { down(Choco); }
void Prices::UpEnergyButton() { up(Energy); }
void Prices::DownEnergyButton() { down(Energy); }
void Prices::UpHamburgerButton() { up(Hamburger); }
void Prices::DownHamburgerButton() { down(Hamburger); }
// Tokens follow the same path as food, but their row moves them by 2.00 a press, not 0.25.
void Prices::UpTokenButton() { up(Token); }
void Prices::DownTokenButton() { down(Token); }

} // namespace bl
