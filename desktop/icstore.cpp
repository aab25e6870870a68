/*
 * Rents out the kitchen and six rooms and restores those rentals on load. Every room is an index
 * from 0 (kitchen) to 6 that selects its price, its store key and its Row of scene objects, so buy
 * and LoadicStore share one path for all rooms. Rooms 1 to 6 must be rented in order, while the
 * kitchen stands apart. start sets the buttons for a game without rentals, and LoadicStore then
 * applies the stored ones on top.
 */
#include "desktop/icstore.h"

#include <array>
#include <initializer_list>

#include "core/Money.h"
#include "core/PrefKeys.h"
#include "desktop/DangerLock.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(icstore)

void icstore::describe(TypeBuilder<icstore>& t) {
    t.field("firstLock", &icstore::firstLock);
    t.field("secondLock", &icstore::secondLock);
    t.field("thirdLock", &icstore::thirdLock);
    t.field("fourthLock", &icstore::fourthLock);
    t.field("fivethLock", &icstore::fivethLock);
    t.field("sixLock", &icstore::sixLock);
    t.field("kitchenLock", &icstore::kitchenLock);
    t.field("btn_firstLock", &icstore::btn_firstLock);
    t.field("btn_secondLock", &icstore::btn_secondLock);
    t.field("btn_thirdLock", &icstore::btn_thirdLock);
    t.field("btn_fourthLock", &icstore::btn_fourthLock);
    t.field("btn_fivethLock", &icstore::btn_fivethLock);
    t.field("btn_sixLock", &icstore::btn_sixLock);
    t.field("btn_Kitchen", &icstore::btn_Kitchen);
    t.field("buildingDevPanel", &icstore::buildingDevPanel);
    t.field("moneyTxt", &icstore::moneyTxt);
    t.field("tick1", &icstore::tick1);
    t.field("tick2", &icstore::tick2);
    t.field("tick3", &icstore::tick3);
    t.field("tick4", &icstore::tick4);
    t.field("tick5", &icstore::tick5);
    t.field("tick6", &icstore::tick6);
    t.field("tickKitchen", &icstore::tickKitchen);
    t.field("lock2", &icstore::lock2);
    t.field("lock3", &icstore::lock3);
    t.field("lock4", &icstore::lock4);
    t.field("lock5", &icstore::lock5);
    t.field("lock6", &icstore::lock6);
    t.field("dangersfx1", &icstore::dangersfx1);
    t.field("dangersfx2", &icstore::dangersfx2);
    t.field("dangersfx3", &icstore::dangersfx3);
    t.field("dangersfx4", &icstore::dangersfx4);
    t.field("dangersfx5", &icstore::dangersfx5);
    t.field("dangersfx6", &icstore::dangersfx6);
    t.field("dangerSfxKitchen", &icstore::dangerSfxKitchen);
    t.operation("BuyKitchenLock", &icstore::BuyKitchenLock);
    t.operation("BuyFIRSTLOCK", &icstore::BuyFIRSTLOCK);
    t.operation("BuySECONDLOCK", &icstore::BuySECONDLOCK);
    t.operation("BuyTHIRDLOCK", &icstore::BuyTHIRDLOCK);
    t.operation("BuyFOURTHLOCK", &icstore::BuyFOURTHLOCK);
    t.operation("BuyFIVETHLOCK", &icstore::BuyFIVETHLOCK);
    t.operation("BuySIXTHLOCK", &icstore::BuySIXTHLOCK);
    t.operation("BuildingDevPanel", &icstore::BuildingDevPanel);
    t.operation("Load", &icstore::Load);
    t.operation("LoadicStore", &icstore::LoadicStore);
}

namespace {
constexpr int kGameRunning = 20; // "gamestart" of a game already begun
// Indexed like kKeys and row(): 0 is the kitchen, 1 to 6 the rooms in renting order. The three
// must stay in step, or a room would charge or store for another.
constexpr std::array<float, icstore::kRoomCount> kPrices{999, 999, 690, 1399, 2999, 1699, 1999};
constexpr std::array<std::string_view, icstore::kRoomCount> kKeys{
    PrefKeys::buykitchen,   PrefKeys::buyfirstlock, PrefKeys::buysecondlock, PrefKeys::buythirdlock,
    PrefKeys::buyfourthlock, PrefKeys::buyfivethlock, PrefKeys::buysixthlock};

void setActive(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

// One row of the rooms table: what renting it changes on the window and in the world.
struct icstore::Row {
    GameObject* lock = nullptr;
    Button* button = nullptr;
    Button* next = nullptr;     // the next room's button, made clickable
    GameObject* tick = nullptr;
    GameObject* lockIcon = nullptr; // hidden: the icon beside the next room's button
    // Objects switched on once the room is rented; unused places stay null and are skipped.
    std::array<GameObject*, 2> warnings{};
};

// Built anew on each call from the current references, so a Row is meant for immediate use and not
// for keeping.
icstore::Row icstore::row(int index) {
    switch (index) {
    // The kitchen has no next button: renting it opens no other room.
    case 0: return {kitchenLock, btn_Kitchen, nullptr, tickKitchen, nullptr, {}};
    // Renting room 1 makes room 2's button clickable, hides lock2 and shows dangersfx2 and
    // dangersfx3.
    case 1: return {firstLock, btn_firstLock, btn_secondLock, tick1, lock2, {dangersfx2, dangersfx3}};
    case 2: return {secondLock, btn_secondLock, btn_thirdLock, tick2, lock3, {}};
    case 3: return {thirdLock, btn_thirdLock, btn_fourthLock, tick3, lock4, {dangersfx4, nullptr}};
    case 4: return {fourthLock, btn_fourthLock, btn_fivethLock, tick4, lock5, {dangersfx5, dangersfx6}};
    case 5: return {fivethLock, btn_fivethLock, btn_sixLock, tick5, lock6, {}};
    // The last room, so there is nothing further to make clickable.
    case 6: return {sixLock, btn_sixLock, nullptr, tick6, nullptr, {}};
    default: return {};
    }
}

// An index outside 0 to 6 gives price 0, and keyOf gives an empty key, instead of reading past the
// arrays.
float icstore::priceOf(int row) { return row >= 0 && row < kRoomCount ? kPrices[row] : 0; }
std::string_view icstore::keyOf(int row) { return row >= 0 && row < kRoomCount ? kKeys[row] : std::string_view{}; }

bool icstore::rented(int index) const {
    // The range check comes first and guards the kKeys access. A stored value above 5 counts as
    // rented.
    return index >= 0 && index < kRoomCount && engine().prefs().getInt(kKeys[index]) > 5;
}

void icstore::awake() {
    // The first instance stays registered; a later one does not replace it.
    if (!Instance) Instance = this;
}

void icstore::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The window is active when the scene is made so that this runs; a new game closes it at once.
void icstore::start() {
    // Starting state: only the kitchen and room 1 can be rented; open() enables the others one by
    // one.
    for (Button* b : {btn_firstLock.get(), btn_Kitchen.get()})
        if (b) b->clickable = true;
    for (Button* b : {btn_secondLock.get(), btn_thirdLock.get(), btn_fourthLock.get(), btn_fivethLock.get(),
                      btn_sixLock.get()})
        if (b) b->clickable = false;
    // A new game hides the window here; for a game already begun, LoadicStore hides it after
    // restoring the rentals.
    if (engine().prefs().getInt(PrefKeys::gamestart) != kGameRunning) hideWindow();
}

void icstore::update() {
    if (moneyTxt) moneyTxt->text = Money::format(Money::of(engine()).read(), 1);
}

// The part of renting that works on buttons and the door lock, shared by buying and loading. The
// room's own button goes dead, the next one comes alive, and the DangerLock on the lock object, if
// there is one, is marked open.
void icstore::open(const Row& r) {
    if (r.button) r.button->clickable = false;
    if (r.next) r.next->clickable = true;
    if (DangerLock* lock = r.lock ? r.lock->getComponent<DangerLock>() : nullptr) lock->lockOpen = true;
}

void icstore::buy(int index) {
    // Checked again here so that the rules hold whatever state the button is in. Rooms 0 and 1
    // need no earlier room; buy(3), for example, costs 1399 and is refused until room 2 is rented.
    if (index < 0 || index >= kRoomCount) return;
    // A room is rented once; its button is unclickable after, and so is a room whose turn has not come.
    if (rented(index) || (index >= 2 && !rented(index - 1))) return;
    // Payment comes before every visible or stored change, so a refused payment leaves the room
    // unrented.
    if (!Money::of(engine()).spend(kPrices[index], MoneyReason::Rent)) return;
    const Row r = row(index);
    open(r);
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(sounds->cashRegister, 0.35f, 0);
    setActive(r.tick, true);
    setActive(r.lockIcon, false);
    // rented() reads this value back, so kRented has to stay above 5 for the room to count as
    // rented.
    engine().prefs().setInt(kKeys[index], kRented);
    for (GameObject* w : r.warnings) setActive(w, true);
}

void icstore::BuyKitchenLock() { buy(0); }
void icstore::BuyFIRSTLOCK() { buy(1); }
void icstore::BuySECONDLOCK() { buy(2); }
void icstore::BuyTHIRDLOCK() { buy(3); }
void icstore::BuyFOURTHLOCK() { buy(4); }
void icstore::BuyFIVETHLOCK() { buy(5); }
void icstore::BuySIXTHLOCK() { buy(6); }

void icstore::BuildingDevPanel() {
    setActive(buildingDevPanel, true);
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(sounds->buttonClick, 0.3f, 0);
}

// Restores rentals only for a game already begun; otherwise it just hides the window.
void icstore::Load() {
    if (engine().prefs().getInt(PrefKeys::gamestart) == kGameRunning) LoadicStore();
    else hideWindow();
}

void icstore::LoadicStore() {
    // Ascending order matters: open() enables the next button, and the next rented room then
    // disables its own. With rooms 1 and 2 rented, button 2 goes on and off again and button 3
    // ends clickable; in reverse, button 2 would stay clickable.
    for (int i = 0; i < kRoomCount; ++i) {
        if (!rented(i)) continue;
        const Row r = row(i);
        // Repeats what buying shows, but without payment, sound or a write to the store.
        open(r);
        setActive(r.tick, true);
        setActive(r.lockIcon, false);
        for (GameObject* w : r.warnings) setActive(w, true);
    }
    hideWindow();
}

void icstore::hideWindow() {
    // Closes the building panel along with the window, so it has to be opened again through
    // BuildingDevPanel.
    setActive(buildingDevPanel, false);
    gameObject().setActive(false);
}

} // namespace bl
