/*
 * Builds one game engine with a default EngineConfig and checks which named slots of its
 * registries are filled. The services are fetched by type, and their slot tables are reduced to
 * lists of names by filled() and all(). Where the two lists must be equal, no slot may be empty;
 * where a literal list is given, it fixes the filled slots and, by omission, the empty ones. No
 * scene is loaded and no frame is stepped here, so whatever is found was put there by
 * makeGameEngine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "core/MessagePort.h"
#include "core/SaveSequence.h"
#include "customers/VisitorHooks.h"
#include "desktop/DesktopWindows.h"
#include "equipment/SeatHooks.h"
#include "player/ItemHooks.h"
#include "player/RayTagRegistry.h"
#include "time/NewDaySteps.h"

namespace bl::test {
namespace {

// Takes any table that offers names() and filled(name). The result keeps the order of names(), so
// the literal lists below must follow the table's order, not just hold the same names.
template <class Slots> std::vector<std::string> filled(const Slots& slots) {
    std::vector<std::string> out;
    for (const std::string& name : slots.names())
        if (slots.filled(name)) out.push_back(name);
    return out;
}

template <class Slots> std::vector<std::string> all(const Slots& slots) { return slots.names(); }

using Names = std::vector<std::string>;

// The game's engine comes with every registry filled by the folders that own what it reaches; the
// slots left empty are the parts not built yet.
TEST(GameRules, EachFolderFillsItsSlotsAndOnlyTheUnbuiltOnesStayEmpty) {
    auto engine = makeGameEngine(EngineConfig{});
    const auto& ray = engine->service<RayTagRegistry>();
    EXPECT_EQ(filled(ray.tags), all(ray.tags)) << "the ray answers every tag of its table";
    EXPECT_EQ(filled(ray.toolLocks), all(ray.toolLocks));

    const auto& items = engine->service<ItemHooks>();
    for (const ItemHooks::Moment* m : {&items.placed, &items.pickedUp, &items.restored, &items.unpacked, &items.sold})
        EXPECT_EQ(filled(*m), all(*m));

    const auto& day = engine->service<NewDaySteps>();
    // The whole list is compared, so filling one more morning slot fails here until its name is
    // added at its place.
    EXPECT_EQ(filled(day.morning), (Names{"shop offers", "fader off", "morning time", "no-customers note",
                                          "police notice", "protection count", "adblock count"}));
    EXPECT_EQ(filled(day.awake), (Names{"save", "customers' wander"}));

    const auto& saves = engine->service<SaveSequence>();
    EXPECT_EQ(filled(saves.load), (Names{"rooms", "bills", "fridge"})) << "the rooms, the bills and the fridge come back";
    EXPECT_EQ(filled(saves.save), (Names{"bills", "fridge"}));
    EXPECT_TRUE(saves.spawnItem) << "player spawns saved items";

    const auto& port = engine->service<MessagePort>();
    // The three hooks are tested as booleans in one expectation, so a failure does not tell which
    // one is empty.
    EXPECT_TRUE(port.onError && port.onWarning && port.onMail) << "the desktop carries the messages";

    EXPECT_EQ(filled(engine->service<SeatHooks>().orderDelivered), Names{"delivery pop-up"});
    EXPECT_EQ(filled(engine->service<DesktopWindows>().opened), (Names{"bills", "reviews"}));
    const auto& visitors = engine->service<VisitorHooks>();
    // An empty list states that no slot of this table is filled yet; the first one to be filled
    // must be named here.
    EXPECT_EQ(filled(visitors.visits), Names{});
    EXPECT_EQ(filled(visitors.out), Names{});
    EXPECT_EQ(filled(visitors.recovery), Names{"recovery point"}) << "incidents gives the recovery points";
}

} // namespace
} // namespace bl::test
