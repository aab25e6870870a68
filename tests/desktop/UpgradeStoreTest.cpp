// The building-upgrade window: the kitchen and room 1 are rentable from the start, each further
// room once the one before is rented; renting takes the rent, opens the room's lock for good and
// is restored when a game is continued.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/Ledger.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "desktop/icstore.h"
#include "desktop/DangerLock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/TestAssets.h"
#include "app/GameRegistry.h"

namespace bl {
namespace {

// Length of one simulated frame in seconds.
constexpr double kFrame = 1.0 / 60;
constexpr int kKitchen = 0;

// The window with its seven rows and the seven locks in the world; row 0 is the kitchen.
struct UpgradeWindow {
    Engine engine{test::withAssets()};
    Scene& scene = engine.emptyScene();
    GameObject* window = nullptr;
    icstore* store = nullptr;
    // In this array and those below the index is the row: 0 for the kitchen, 1 to 6 for the rooms.
    // Rows without a lock icon or warning keep a null pointer.
    std::array<Button*, 7> buttons{};
    std::array<GameObject*, 7> ticks{};
    std::array<GameObject*, 7> locks{};
    std::array<GameObject*, 7> lockIcons{}; // rooms 2 to 6
    std::array<GameObject*, 7> warnings{};  // dangersfx1 .. 6 at 1 .. 6

    explicit UpgradeWindow(float money, bool continued = false, int roomsRented = 0) {
        registerGameComponents(engine.registry());
        engine.prefs().setFloat(PrefKeys::money, money);
        // 20 marks a continued game and 0 a new one; the window closes by itself only in the new
        // one.
        engine.prefs().setInt(PrefKeys::gamestart, continued ? 20 : 0);
        // Marks rooms 1 to roomsRented as rented. The kitchen is left out, so it stays for rent in
        // a continued game.
        for (int i = 1; i <= roomsRented; ++i) engine.prefs().setInt(icstore::keyOf(i), 50);

        auto& world = scene.createObject("World");
        for (int i = 0; i < 7; ++i) {
            auto& l = scene.createObject("DangerLock" + std::to_string(i), &world);
            l.addComponent<DangerLock>();
            locks[i] = &l;
        }
        window = &scene.createObject("icStore");
        store = &window->addComponent<icstore>();
        // Makes a child of the window with the given active flag, so each part starts in the state
        // the panel should find.
        auto object = [&](const std::string& name, bool active) {
            auto& o = scene.createObject(name, window);
            o.setActive(active);
            return &o;
        };
        for (int i = 0; i < 7; ++i) {
            buttons[i] = &object("Button" + std::to_string(i), true)->addComponent<Button>();
            ticks[i] = object("Tick" + std::to_string(i), false);
            // The kitchen and room 1 can be rented from the start, so they have no lock icon.
            if (i >= 2) lockIcons[i] = object("Lock" + std::to_string(i), true);
            if (i >= 1) warnings[i] = object("Danger" + std::to_string(i), false);
        }
        icstore& s = *store;
        s.buildingDevPanel = object("Page", true);
        s.moneyTxt = &object("Money", true)->addComponent<Label>();
        s.kitchenLock = locks[0];
        s.firstLock = locks[1], s.secondLock = locks[2], s.thirdLock = locks[3];
        s.fourthLock = locks[4], s.fivethLock = locks[5], s.sixLock = locks[6];
        s.btn_Kitchen = buttons[0];
        s.btn_firstLock = buttons[1], s.btn_secondLock = buttons[2], s.btn_thirdLock = buttons[3];
        s.btn_fourthLock = buttons[4], s.btn_fivethLock = buttons[5], s.btn_sixLock = buttons[6];
        s.tickKitchen = ticks[0];
        s.tick1 = ticks[1], s.tick2 = ticks[2], s.tick3 = ticks[3], s.tick4 = ticks[4], s.tick5 = ticks[5];
        s.tick6 = ticks[6];
        s.lock2 = lockIcons[2], s.lock3 = lockIcons[3], s.lock4 = lockIcons[4], s.lock5 = lockIcons[5];
        s.lock6 = lockIcons[6];
        s.dangersfx1 = warnings[1], s.dangersfx2 = warnings[2], s.dangersfx3 = warnings[3];
        s.dangersfx4 = warnings[4], s.dangersfx5 = warnings[5], s.dangersfx6 = warnings[6];
        // Activation comes last, once all references are set, with the world's locks ahead of the
        // window that works on them.
        scene.activate(world);
        scene.activate(*window);
        engine.step(kFrame);
    }
    void rent(int row) {
        using Handler = void (icstore::*)();
        // The order must match the rows, as rent() uses the row as the index. The handlers are
        // called directly, so a row whose button is not clickable can be tried too.
        constexpr Handler handlers[] = {&icstore::BuyKitchenLock, &icstore::BuyFIRSTLOCK,  &icstore::BuySECONDLOCK,
                                        &icstore::BuyTHIRDLOCK,   &icstore::BuyFOURTHLOCK, &icstore::BuyFIVETHLOCK,
                                        &icstore::BuySIXTHLOCK};
        (store->*handlers[row])();
    }
    bool lockOpen(int row) { return locks[row]->getComponent<DangerLock>()->lockOpen; }
    float money() { return Money::of(engine).read(); }
};

TEST(UpgradeStore, ANewGameOffersTheKitchenAndRoomOneOnlyAndClosesTheWindow) {
    UpgradeWindow w(10000);
    EXPECT_FALSE(w.window->activeSelf());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.buttons[i]->clickable, i <= 1) << i;
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(w.lockOpen(i)) << i;
}

// Renting each room in turn: what it takes and what it opens up.
TEST(UpgradeStore, EachRoomInTurnOpensTheNext) {
    struct Case {
        int row;
        float price;
        std::vector<int> warningsShown;
    };
    // The kitchen is missing here because it is rented before the loop. The last column names the
    // warnings that must be showing after that room is rented.
    const Case cases[] = {{1, 999, {2, 3}}, {2, 690, {}},    {3, 1399, {4}},
                          {4, 2999, {5, 6}}, {5, 1699, {}}, {6, 1999, {}}};
    // The kitchen and the six rooms cost 10784 together, so the money comes out at exactly 0 only
    // if each price is taken once.
    float total = 999 + 999 + 690 + 1399 + 2999 + 1699 + 1999;
    UpgradeWindow w(total);
    w.rent(kKitchen);
    EXPECT_TRUE(w.lockOpen(kKitchen));
    EXPECT_TRUE(w.ticks[kKitchen]->activeSelf());
    EXPECT_FALSE(w.buttons[kKitchen]->clickable);
    float left = total - 999;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        if (c.row < 6) {
            // The room after this one waits for it.
            w.rent(c.row + 1);
            EXPECT_FALSE(w.lockOpen(c.row + 1));
            EXPECT_FLOAT_EQ(w.money(), left);
        }
        w.rent(c.row);
        left -= c.price;
        EXPECT_FLOAT_EQ(w.money(), left);
        EXPECT_TRUE(w.lockOpen(c.row));
        EXPECT_TRUE(w.ticks[c.row]->activeSelf());
        EXPECT_FALSE(w.buttons[c.row]->clickable);
        EXPECT_EQ(w.engine.prefs().getInt(icstore::keyOf(c.row)), 50);
        // Room 6 is the last; an index of 7 would be past the end of the arrays.
        if (c.row < 6) {
            EXPECT_TRUE(w.buttons[c.row + 1]->clickable);
            EXPECT_FALSE(w.lockIcons[c.row + 1]->activeSelf());
        }
        for (int s : c.warningsShown) EXPECT_TRUE(w.warnings[s]->activeSelf()) << s;
    }
    EXPECT_FLOAT_EQ(w.money(), 0);
    EXPECT_FALSE(w.warnings[1]->activeSelf()) << "the first room's warning is never changed";
    const auto& entries = w.engine.service<Ledger>().entries();
    // One entry for each rent, so the six refused attempts must have left none.
    ASSERT_EQ(entries.size(), 7u);
    for (const auto& e : entries) EXPECT_EQ(e.reason, MoneyReason::Rent);
}

TEST(UpgradeStore, RoomTwoNeedsItsWholePrice) {
    struct Case {
        float money;
        bool rented;
        float left;
    };
    // The price is tested at its edge: 690 is just enough and leaves 0, while 689 and 689.99 are
    // refused and stay whole.
    for (const Case c : {Case{689, false, 689}, Case{690, true, 0}, Case{689.99f, false, 689.99f}}) {
        SCOPED_TRACE(c.money);
        // Room 1 must be rented first to make room 2 available; its 999 is added on top, so
        // c.money is what remains for the attempt on room 2.
        UpgradeWindow w(999 + c.money);
        w.rent(1);
        w.rent(2);
        EXPECT_EQ(w.lockOpen(2), c.rented);
        EXPECT_FLOAT_EQ(w.money(), c.left);
        EXPECT_EQ(w.buttons[2]->clickable, !c.rented);
        // Room 3 becomes available only if room 2 was really rented.
        EXPECT_EQ(w.buttons[3]->clickable, c.rented);
        EXPECT_EQ(w.ticks[2]->activeSelf(), c.rented);
    }
}

TEST(UpgradeStore, AContinuedGameRestoresTheRentedRooms) {
    UpgradeWindow w(500, true, 3);
    EXPECT_TRUE(w.window->activeSelf()) << "the window waits for the load sequence";
    // The constructor's step has left the window open; the rented rooms are checked only after
    // this call.
    w.store->Load();
    EXPECT_FALSE(w.window->activeSelf());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const bool rented = i >= 1 && i <= 3;
        EXPECT_EQ(w.ticks[i]->activeSelf(), rented);
        EXPECT_EQ(w.lockOpen(i), rented);
        // The kitchen was not rented and stays on offer, room 4 follows the last rented room, and
        // rooms 5 and 6 still wait for their turn.
        EXPECT_EQ(w.buttons[i]->clickable, i == 0 || i == 4);
    }
    // Restoring charges nothing: the money is as saved, and the ledger below stays empty.
    EXPECT_FLOAT_EQ(w.money(), 500);
    // The warning that renting room 3 brings up is restored along with the room.
    EXPECT_TRUE(w.warnings[4]->activeSelf());
    EXPECT_TRUE(w.engine.service<Ledger>().entries().empty());
    // The locks of the rented rooms are gone from the world.
    w.engine.step(kFrame);
    // The lock objects are checked one frame after Load(); the four rows not rented must keep
    // theirs.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.locks[i]->activeSelf(), !(i >= 1 && i <= 3)) << i;
}

TEST(UpgradeStore, TheMoneyLabelShowsOneDecimal) {
    // As a continued game the window stays open without Load(), so its label can be read after a
    // frame. The value tells rounding from cutting off: 1234.56 must give 1234.6, not 1234.5.
    UpgradeWindow w(1234.56f, true);
    w.engine.step(kFrame);
    EXPECT_EQ(w.store->moneyTxt->text, "1234.6");
}

} // namespace
} // namespace bl
