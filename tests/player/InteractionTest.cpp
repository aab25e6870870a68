// The interaction ray on the game scene: the hint of every kind of object it can rest on, and what
// pressing E (and the stand's "buy" and "eat") does with each.
#include <gtest/gtest.h>

#include <functional>

#include "desktop/CheapItems.h"
#include "desktop/FridgeManager.h"
#include "desktop/Miner.h"
#include "desktop/MinerButton.h"
#include "desktop/WarningPanel.h"
#include "frontend/TipsManager.h"
#include "incidents/Stripper.h"
#include "incidents/StripperManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"
#include "player/EnterComputerManager.h"
#include "player/PlayerMotorFunction.h"
#include "tests/player/RayScene.h"
#include "time/DoorSign.h"
#include "time/FaderManager.h"
#include "desktop/Hungry.h"
#include "time/PlayerStats.h"
#include "time/TimerManager.h"
#include "time/switchLight.h"

namespace bl::test {
namespace {

// A small thing at arm's length in front of the player.
constexpr Vec3 kAhead{0, 1.3f, -1.8f};

// Makes a 0.4 cube around kAhead, reaching from z = -2.0 to -1.6. It carries only its tag; a test
// adds the components that the action for that tag reads.
GameObject& thing(RayScene& s, const std::string& tag) { return s.box("Thing", tag, kAhead, {0.4f, 0.4f, 0.4f}); }

// Returns the text alone, so an empty string stands for no hint. Whether the hint is visible is a
// separate matter, read from tipsObj.
std::string hintShown() { return TipsManager::Instance->tipsTxt->text; }

// Doors and the fridge keep their state in the animator's "open" flag. It decides the wording of
// the hint, and E flips it.
Animator& openable(GameObject& o, bool open) {
    auto& anim = o.addComponent<Animator>();
    anim.setBool("open", open);
    return anim;
}

ItemName& named(GameObject& o, const std::string& name, const std::string& id = "") {
    auto& n = o.addComponent<ItemName>();
    n.itemName = name;
    n.itemID = id;
    return n;
}

// stripTime is set before activation, so the manager starts with the show already on or off.
StripperManager& club(RayScene& s, bool showRunning) {
    auto& o = s.scene().createObject("StripperManager");
    auto& manager = o.addComponent<StripperManager>();
    manager.stripTime = showRunning;
    s.scene().activate(o);
    return manager;
}

// The miner and its button sit on the same object, linked through myMiner, so the object under the
// ray is also the one whose state is read.
Miner& miner(RayScene& s, GameObject& button, bool ready, bool running) {
    auto& m = button.addComponent<Miner>();
    m.minerIsReady = ready;
    m.minerIsOpen = running;
    button.addComponent<MinerButton>().myMiner = &m;
    (void)s;
    return m;
}

// Sets both seat flags together, as for a player who has finished sitting down, or for one who has
// not begun. The ray must be given the seat explicitly, because it reads it through its own
// pointer.
EnterComputerManager& computerSeat(RayScene& s, bool seated) {
    auto& o = s.scene().createObject("EnterComputerManager");
    auto& seat = o.addComponent<EnterComputerManager>();
    seat.enterComputerCompleted = seated;
    seat.enterComputer = seated;
    s.scene().activate(o);
    s.ray->enterComputerManager = &seat;
    return seat;
}

// The setup function runs once the tagged object exists and before the player looks at it, so the
// first hint already reflects the state it sets.
struct HintCase {
    const char* name;
    const char* tag;
    std::function<void(RayScene&, GameObject&)> setup;
    const char* hint; // "" for none
};

// Every row of the action table offers its own hint, worded by the state of the object.
TEST(InteractionRay, EveryKindOfObjectOffersItsHint) {
    // Kinds whose state matters have one row for each state. The miner has three: ready and
    // stopped, ready and running, and not ready, which offers nothing.
    const HintCase cases[] = {
        {"closed door", "door", [](RayScene&, GameObject& o) { openable(o, false); }, "Press 'E' for open door"},
        {"open door", "door", [](RayScene&, GameObject& o) { openable(o, true); }, "Press 'E' for close door"},
        {"locked door", "doorlock", [](RayScene&, GameObject&) {}, "Press 'E' for open door"},
        {"closed fridge", "fridgedoor", [](RayScene&, GameObject& o) { openable(o, false); },
         "Press 'E' for open refrigerator door"},
        {"open fridge", "fridgedoor", [](RayScene&, GameObject& o) { openable(o, true); },
         "Press 'E' for close refrigerator door"},
        {"bed", "bed", [](RayScene&, GameObject&) {}, "Press 'E' for sleep"},
        {"bat", "bat", [](RayScene&, GameObject&) {}, "Press 'E' for take baseball bat"},
        {"sell gun", "sellgun", [](RayScene&, GameObject&) {}, "Press 'E' for take Sell Gun"},
        {"broom", "broom", [](RayScene&, GameObject&) {}, "Press 'E' for take broom"},
        {"thermometer", "tempature", [](RayScene&, GameObject&) {}, "Press 'E' for take Temperature meter"},
        {"alarm", "alarm", [](RayScene&, GameObject&) {}, "Press 'E' for close the alarm"},
        {"box", "box", [](RayScene&, GameObject& o) { named(o, "Table", "table1"); }, "Press 'E' for take box"},
        {"second-hand offer", "cheapItems",
         [](RayScene&, GameObject& o) {
             // Offers put the item's name into the hint. The "box" and "obj" rows are named as
             // well, yet their hints stay general, and an "obj" with an empty name gives none.
             named(o, "Rio Chair", "chair1");
             o.addComponent<CheapItems>()._discountedPrice = 40;
         },
         "Press 'E' for buy Rio Chair"},
        {"food", "eatfood", [](RayScene&, GameObject&) {}, "Press 'E' to Eat "},
        {"sign, cafe closed", "doorsign", [](RayScene&, GameObject& o) { o.addComponent<DoorSign>(); },
         "Press 'E' for open cafe"},
        {"sign, cafe open", "doorsign", [](RayScene&, GameObject& o) { o.addComponent<DoorSign>().cafeIsOpen = true; },
         "Press 'E' for close cafe"},
        {"switch, light on", "switch", [](RayScene&, GameObject& o) { o.addComponent<switchLight>().isOpen = true; },
         "Press 'E' for close light"},
        {"switch, light off", "switch", [](RayScene&, GameObject& o) { o.addComponent<switchLight>().isOpen = false; },
         "Press 'E' for open light"},
        {"item", "obj", [](RayScene&, GameObject& o) { named(o, "Rio Chair", "chair1"); }, "Press 'E' for take item"},
        {"item without a name", "obj", [](RayScene&, GameObject& o) { named(o, ""); }, ""},
        {"computer", "computer", [](RayScene& s, GameObject&) { computerSeat(s, false); }, "Press 'E' for use computer"},
        {"computer, seated", "computer", [](RayScene& s, GameObject&) { computerSeat(s, true); }, ""},
        {"stopped miner", "minerButton", [](RayScene& s, GameObject& o) { miner(s, o, true, false); },
         "Press 'E' for start the miner"},
        {"running miner", "minerButton", [](RayScene& s, GameObject& o) { miner(s, o, true, true); },
         "Press 'E' for stop the miner"},
        {"miner being carried", "minerButton", [](RayScene& s, GameObject& o) { miner(s, o, false, false); }, ""},
        {"miner stand", "buyminer",
         [](RayScene&, GameObject& o) {
             named(o, "Crypto Miner", "miner");
             o.addComponent<CheapItems>()._discountedPrice = 2000;
         },
         "Press 'E' for buy Crypto Miner"},
        {"dancer", "stripper", [](RayScene& s, GameObject&) { club(s, false); }, "Press 'E' for special show "},
        {"dancer, show on", "stripper", [](RayScene& s, GameObject&) { club(s, true); }, "Follow the stripper"},
        {"dance chair", "stripchair", [](RayScene& s, GameObject&) { club(s, false); }, "Press 'E' for sit"},
        {"bare wall", "Untagged", [](RayScene&, GameObject&) {}, ""},
    };
    for (const HintCase& c : cases) {
        // A new scene for each row keeps a hint from the previous row from being mistaken for this
        // one's.
        RayScene s;
        GameObject& o = thing(s, c.tag);
        c.setup(s, o);
        s.aimAt(o);
        s.frames(2);
        // The hit is confirmed first, so that an empty hint means the object offers none and not
        // that the ray missed it.
        ASSERT_EQ(s.ray->hitObject(), &o) << c.name;
        EXPECT_EQ(hintShown(), c.hint) << c.name;
    }
}

// Text in the player's language; none at all for a language outside the nine.
TEST(InteractionRay, HintsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* hint;
    };
    // The language is passed in when the scene is built. The unknown one gives an empty hint
    // rather than falling back to English.
    for (const Case c : {Case{"turkish", "Uyumak için 'E' tuşuna bas"}, Case{"german", "Drücke 'E', um zu schlafen"},
                         Case{"klingon", ""}}) {
        RayScene s(c.language);
        s.aimAt(thing(s, "bed"));
        s.frames(2);
        EXPECT_EQ(hintShown(), c.hint) << c.language;
    }
}

// Looking at nothing closes the hint and puts the price label and the food counter's hints away.
TEST(InteractionRay, LookingAwayClosesEverything) {
    // The food counter has tip objects of its own besides the common hint, so three things have to
    // close.
    RayScene s;
    GameObject& stand = thing(s, "buyfood");
    auto& offer = stand.addComponent<CheapItems>();
    offer._itemName = "Pizza";
    offer._discountedPrice = 12.5f;
    s.aimAt(stand);
    s.frames(2);
    EXPECT_TRUE(s.ray->buyFoodTips->activeSelf());
    EXPECT_TRUE(s.ray->moneyTips->activeSelf());
    // The price is written without padding: 12.5 gives "$12.5", and a whole 2000 gives "$2000" in
    // the miner stand's test.
    EXPECT_EQ(s.ray->moneyTxt->text, "$12.5");
    s.aimAt(Vec3{0, 1.7f, 3}); // down the empty hall: nothing within the ray's reach
    s.frames(2);
    EXPECT_EQ(s.ray->hitObject(), nullptr);
    EXPECT_FALSE(s.ray->buyFoodTips->activeSelf());
    EXPECT_FALSE(s.ray->moneyTips->activeSelf());
    // The price label and counter tips are gone after two frames, but the common hint is given
    // half a second more before it is checked.
    s.seconds(0.5);
    EXPECT_FALSE(TipsManager::Instance->tipsObj->activeSelf());
}

// A hit whose object goes is forgotten at once, so nothing reads the object through it afterwards.
TEST(InteractionRay, AHitIsForgottenWhenItsObjectGoes) {
    RayScene s;
    GameObject& chair = s.item("chair1", {0, 0, -1.8f});
    s.aimAt(chair);
    s.frames(2);
    ASSERT_EQ(s.ray->hitObject(), &chair);
    // hit and hit2 are separate records and both must be filled beforehand, or their being empty
    // later would prove nothing.
    ASSERT_TRUE(s.ray->hit2.has_value());
    // No frame runs between this and the checks. The hits must therefore be cleared by the
    // destruction itself and not by the next ray cast.
    s.scene().destroy(chair); // between frames: removed at once
    EXPECT_FALSE(s.ray->hit.has_value());
    EXPECT_FALSE(s.ray->hit2.has_value());
}

// While frozen the ray ignores the world.
TEST(InteractionRay, AFrozenPlayerSeesNothing) {
    RayScene s;
    GameObject& chair = s.item("chair1", {0, 0, -1.8f});
    s.aimAt(chair);
    s.frames(2);
    ASSERT_EQ(s.ray->hitObject(), &chair);
    // The player still faces the chair, so only the freeze can explain the lost hit. The press
    // must not leave an item picked up either.
    PlayerMotorFunction::Instance->Freeze();
    s.press("hand");
    EXPECT_EQ(s.ray->hitObject(), nullptr);
    EXPECT_EQ(s.ray->_item, nullptr);
}

// Beds work at night only: from 21:00 up to 04:59.
TEST(InteractionRay, TheBedSleepsAtNightAndWarnsByDay) {
    // Times are written as hours before the point and minutes after it, so 20.59 is 20:59 and 4.59
    // is 04:59.
    struct Case {
        float time;
        bool sleeps;
    };
    // The cases stand on both sides of each limit: 20:59 is refused and 21:00 accepted, 04:59
    // accepted and 05:00 refused. 0.0 covers midnight, where the hour starts again from zero.
    for (const Case c : {Case{20.59f, false}, Case{21.0f, true}, Case{23.3f, true}, Case{0.0f, true},
                         Case{4.59f, true}, Case{5.0f, false}, Case{12.0f, false}}) {
        RayScene s;
        s.aimAt(thing(s, "bed"));
        s.frames(1);
        // Set after the scene has run a frame and just before the press, so the bed sees exactly
        // this time.
        TimerManager::Instance->game_Time = c.time;
        TimerManager::Instance->gameUpperX = 0; // the clock holds still
        s.press("hand");
        // Freezing, the log entry and the fader go together when sleep begins. The warning must be
        // the exact opposite, so a press has one outcome or the other.
        EXPECT_EQ(PlayerMotorFunction::Instance->freezed, c.sleeps) << c.time;
        EXPECT_EQ(s.logged("sleep"), c.sleeps) << c.time;
        EXPECT_EQ(FaderManager::Instance->fader->getBool("on"), c.sleeps) << c.time;
        EXPECT_EQ(WarningPanel::Instance->_warning, !c.sleeps) << c.time;
        if (!c.sleeps) {
            EXPECT_EQ(WarningPanel::Instance->warningTxt->text, "I can sleep after 21:00");
        }
    }
}

// The night ends with the next day's morning and the player free again.
TEST(InteractionRay, SleepingEndsInTheMorningOfTheNextDay) {
    RayScene s;
    s.aimAt(thing(s, "bed"));
    s.frames(1);
    TimerManager::Instance->game_Time = 22.0f;
    // Read before the press, as sleeping changes it.
    const int day = TimerManager::Instance->day;
    s.press("hand");
    s.seconds(6);
    EXPECT_EQ(TimerManager::Instance->day, day + 1);
    // The clock is left running in this test, so the time after waking is checked as a range, 8:00
    // to 8:47, and not as one value.
    EXPECT_GE(TimerManager::Instance->game_Time, 8.0f);
    EXPECT_LE(TimerManager::Instance->game_Time, 8.47f);
    EXPECT_FALSE(PlayerMotorFunction::Instance->freezed);
}

// The warning banner shows one warning for 3.5 s; another in the meantime is dropped.
TEST(InteractionRay, TheWarningBannerShowsOneWarningAtATime) {
    RayScene s;
    WarningPanel& banner = *WarningPanel::Instance;
    banner.GenerateWarning("first");
    banner.GenerateWarning("second");
    EXPECT_EQ(banner.warningTxt->text, "first");
    EXPECT_TRUE(banner.anim->gameObject().activeSelf());
    // The checks at 3.4 s and 3.6 s enclose the 3.5 s limit. The third warning then shows that the
    // banner accepts text again once it has closed.
    s.seconds(3.4);
    EXPECT_TRUE(banner._warning);
    s.seconds(0.2);
    EXPECT_FALSE(banner._warning);
    EXPECT_FALSE(banner.anim->gameObject().activeSelf());
    banner.GenerateWarning("third");
    EXPECT_EQ(banner.warningTxt->text, "third");
}

// Doors: the wooden door sounds different, and closing sounds come a little later.
TEST(InteractionRay, DoorsOpenAndCloseWithTheirSounds) {
    // The delay is counted from the press: opening sounds start at once, closing sounds after 0.55
    // s for the wooden door and 0.75 s for the other.
    struct Case {
        const char* itemID;
        bool open;
        const char* clip;
        double delay;
    };
    // The item id chooses the set of sounds, with "wDoor" for the wooden one. The open flag is the
    // state before the press, so a door that starts open is being closed.
    const Case cases[] = {{"wDoor", false, "w_doorOpen", 0}, {"wDoor", true, "w_doorClose", 0.55},
                          {"door", false, "doorOpen", 0}, {"door", true, "doorClose", 0.75}};
    for (const Case& c : cases) {
        RayScene s;
        GameObject& door = thing(s, "door");
        Animator& anim = openable(door, c.open);
        named(door, "Door", c.itemID);
        s.aimAt(door);
        s.frames(1);
        // The press and its single frame are given separately here, so the time read next belongs
        // to the frame that handled the key.
        s.input().pressOnce("hand");
        s.frames(1);
        const double pressed = s.engine().time().unscaledTime;
        EXPECT_EQ(anim.getBool("open"), !c.open) << c.clip;
        // One second is longer than the longest delay, 0.75 s, so even the latest sound has been
        // recorded.
        s.seconds(1);
        const PlayEvent* e = s.lastPlayed(c.clip);
        ASSERT_NE(e, nullptr) << c.clip;
        EXPECT_NEAR(e->time - pressed, c.delay, 0.02) << c.clip;
    }
}

// A locked door rattles; doors and the fridge ignore E for a moment after use.
TEST(InteractionRay, ALockedDoorRattles) {
    RayScene s;
    GameObject& door = thing(s, "doorlock");
    Animator& anim = door.addComponent<Animator>();
    s.aimAt(door);
    s.frames(1);
    s.press("hand");
    EXPECT_EQ(s.played("lockedDoorSfx"), 1);
    EXPECT_TRUE(s.ray->doorDelay);
    // This press falls inside the lockout and adds no sound. After 0.35 s the flag is down again
    // and the next press counts.
    s.press("hand");
    EXPECT_EQ(s.played("lockedDoorSfx"), 1) << "still locked out";
    s.seconds(0.35);
    EXPECT_FALSE(s.ray->doorDelay);
    s.press("hand");
    EXPECT_EQ(s.played("lockedDoorSfx"), 2);
    (void)anim;
}

// A plain door is free again after the 0.35 s of the locked door test, while the fridge is still
// waiting then. It accepts the key after a further 0.1 s.
TEST(InteractionRay, TheFridgeDoorWaitsLongerThanADoor) {
    RayScene s;
    GameObject& fridge = thing(s, "fridgedoor");
    // The door starts closed, so the flag tells the presses apart: true after the first, unchanged
    // by the ignored one, false after the last.
    Animator& anim = openable(fridge, false);
    s.aimAt(fridge);
    s.frames(1);
    s.press("hand");
    EXPECT_TRUE(anim.getBool("open"));
    EXPECT_EQ(s.played("fridgeOpen"), 1);
    s.seconds(0.3);
    s.press("hand");
    EXPECT_TRUE(anim.getBool("open")) << "0.35 s after: still waiting";
    s.seconds(0.1);
    s.press("hand");
    EXPECT_FALSE(anim.getBool("open"));
}

// The alarm clock is switched off only while it rings.
TEST(InteractionRay, EOnTheRingingAlarmSwitchesItOff) {
    RayScene s;
    GameObject& alarm = thing(s, "alarm");
    // The enabled state of this source is what counts as ringing. The first press disables it, so
    // the second finds nothing to switch off.
    auto& source = alarm.addComponent<AudioSource>();
    s.aimAt(alarm);
    s.frames(1);
    s.press("hand");
    EXPECT_FALSE(source.enabled());
    EXPECT_EQ(s.played("shutAlarm"), 1);
    s.press("hand");
    EXPECT_EQ(s.played("shutAlarm"), 1) << "silent already";
}

// The door sign and the light switch accept E again only after their pause.
TEST(InteractionRay, TheSignAndTheSwitchPauseBetweenUses) {
    RayScene s;
    GameObject& signObject = thing(s, "doorsign");
    auto& sign = signObject.addComponent<DoorSign>();
    s.aimAt(signObject);
    s.frames(1);
    s.press("hand");
    EXPECT_TRUE(sign.cafeIsOpen);
    // The press after this second is ignored and does not restart the pause: only 0.1 s later the
    // next one is accepted.
    s.seconds(1.0);
    s.press("hand");
    EXPECT_TRUE(sign.cafeIsOpen) << "within 1.1 s";
    s.seconds(0.1);
    s.press("hand");
    EXPECT_FALSE(sign.cafeIsOpen);

    // Placed one unit to the side, clear of the sign, which reaches only to x = 0.2. Aiming at it
    // therefore takes the ray off the sign.
    GameObject& switchObject = s.box("Switch", "switch", {1, 1.3f, -1.8f}, {0.2f, 0.2f, 0.1f});
    auto& lamp = switchObject.addComponent<switchLight>();
    s.aimAt(switchObject);
    s.frames(1);
    s.press("hand");
    // The lamp starts switched on, so the first accepted press turns it off and the last one turns
    // it on again.
    EXPECT_FALSE(lamp.isOpen);
    s.press("hand");
    EXPECT_FALSE(lamp.isOpen) << "within 0.3 s";
    s.seconds(0.3);
    s.press("hand");
    EXPECT_TRUE(lamp.isOpen);
}

// Eating a portion from the fridge.
TEST(InteractionRay, EatingFoodFromTheFridge) {
    // The portion is tied to this fridge through fridgeManager, and myEnum selects the count that
    // goes down. Eating raises hunger from 40 to 40 + 25 = 65, takes one of the two pizzas and
    // hides the portion.
    RayScene s;
    auto& fridgeObject = s.scene().createObject("Fridge");
    auto& fridge = fridgeObject.addComponent<FridgeManager>();
    fridge.pizzaCount = 2;
    s.scene().activate(fridgeObject);
    GameObject& food = thing(s, "eatfood");
    auto& portion = food.addComponent<Hungry>();
    portion.hungry = 25;
    portion.fridgeManager = &fridge;
    portion.myEnum = FoodEnum::Pizza;
    s.scene().findComponent<PlayerStats>()->hungry = 40;
    s.aimAt(food);
    s.frames(1);
    s.press("hand");
    EXPECT_FLOAT_EQ(s.scene().findComponent<PlayerStats>()->hungry, 65);
    EXPECT_EQ(fridge.pizzaCount, 1);
    EXPECT_FALSE(food.activeSelf());
    EXPECT_EQ(s.played("eat"), 1);
}

// The food counter: "buy" stocks the fridge while it has room, "eat" eats on the spot while hungry.
TEST(InteractionRay, TheFoodCounterStocksTheFridgeWhileItHasRoom) {
    // For each food, one row has the last free place and one a full fridge. Pizza, donut and bread
    // hold three, soup and canned food four. "Cake" has no count in the fridge and is not sold.
    struct Case {
        const char* food;
        int count; // already in the fridge
        bool buys;
    };
    const Case cases[] = {{"Pizza", 2, true},    {"Pizza", 3, false},    {"Donut", 2, true}, {"Donut", 3, false},
                          {"Soup", 3, true},     {"Soup", 4, false},     {"Can Food", 3, true},
                          {"Can Food", 4, false}, {"Bread", 2, true},    {"Bread", 3, false}, {"Cake", 0, false}};
    for (const Case& c : cases) {
        // The price is 8, so a purchase leaves 42 of the 50. There is enough money in each row,
        // which leaves the room in the fridge as the only reason for a refusal.
        RayScene s("english", 50);
        // The game scene's own fridge.
        FridgeManager* found = s.scene().findComponent<FridgeManager>();
        ASSERT_NE(found, nullptr);
        FridgeManager& fridge = *found;
        // The counts and the names below are matched by position, so both lists must keep the same
        // order.
        int* counts[] = {&fridge.pizzaCount, &fridge.donutCount, &fridge.soupCount, &fridge.foodCount, &fridge.breadCount};
        const std::string names[] = {"Pizza", "Donut", "Soup", "Can Food", "Bread"};
        // Stays null for a food without a count; the steps that set and check the count are then
        // skipped.
        int* count = nullptr;
        for (int i = 0; i < 5; ++i)
            if (names[i] == c.food) count = counts[i];
        if (count) *count = c.count;
        GameObject& counter = thing(s, "buyfood");
        auto& offer = counter.addComponent<CheapItems>();
        offer._itemName = c.food;
        offer._discountedPrice = 8;
        s.aimAt(counter);
        s.frames(1);
        s.press("buy");
        EXPECT_FLOAT_EQ(s.money(), c.buys ? 42.0f : 50.0f) << c.food << " " << c.count;
        if (count) {
            EXPECT_EQ(*count, c.buys ? c.count + 1 : c.count) << c.food;
        }
        EXPECT_EQ(s.played("cashRegister"), c.buys ? 1 : 0) << c.food;
    }
}

// The player's hunger value rises with eating, so a higher number means better fed.
TEST(InteractionRay, TheFoodCounterFeedsAHungryPlayer) {
    struct Case {
        float hungry;
        float money;
        bool eats;
    };
    // 98.9 still eats and 99 does not, which fixes the limit. In the last case hunger would allow
    // it, but 5 does not cover the price of 8.
    for (const Case c : {Case{50, 20, true}, Case{98.9f, 20, true}, Case{99, 20, false}, Case{50, 5, false}}) {
        RayScene s("english", c.money);
        GameObject& counter = thing(s, "buyfood");
        auto& offer = counter.addComponent<CheapItems>();
        offer._itemName = "Pizza";
        offer._discountedPrice = 8;
        offer.hungryCounter = 30;
        s.scene().findComponent<PlayerStats>()->hungry = c.hungry;
        s.aimAt(counter);
        s.frames(1);
        s.press("eat");
        // The whole 30 is added even close to the limit: 98.9 becomes 128.9.
        EXPECT_FLOAT_EQ(s.scene().findComponent<PlayerStats>()->hungry, c.eats ? c.hungry + 30 : c.hungry) << c.hungry << " " << c.money;
        EXPECT_FLOAT_EQ(s.money(), c.eats ? c.money - 8 : c.money);
        EXPECT_EQ(s.played("eat"), c.eats ? 1 : 0);
        // Only a refusal for lack of money is expected in the log. The row at 99 is refused
        // because the player is full, so nothing is asked of the log there.
        if (c.hungry < 99 && !c.eats) {
            EXPECT_TRUE(s.logged("money error"));
        }
    }
}

// The second-hand stand on the game scene.
TEST(InteractionRay, AStandOfferIsBoughtOnlyWithEnoughMoney) {
    // The offer costs 40, so the two amounts are one below it and exactly enough. The exact amount
    // buys and leaves 0.
    for (const float money : {39.0f, 40.0f}) {
        RayScene s("english", money);
        GameObject* stand = s.scene().find("Cafe/SecondHandStand/CheapItemsStand");
        ASSERT_NE(stand, nullptr);
        // Stands the player beside the offer and takes the stand's height back out of the
        // position. The frame that follows applies the move before the aim is worked out.
        s.player->transform().setPosition(stand->transform().position() + Vec3{1.2f, -1.05f, 0});
        s.frames(1);
        s.aimAt(*stand);
        s.frames(1);
        s.press("hand");
        const bool bought = money >= 40;
        EXPECT_EQ(stand->activeSelf(), !bought) << money;
        EXPECT_FLOAT_EQ(s.money(), bought ? 0.0f : money);
        EXPECT_EQ(s.logged("money error"), !bought);
        const auto boxes = s.scene().findWithTag("box");
        ASSERT_EQ(boxes.size(), bought ? 1u : 0u);
        // Without a purchase the box list is empty, and front() below would have nothing to
        // return.
        if (!bought) continue;
        // The bought stand is inactive by now, but its components can still be read. The
        // second-hand mark has to be on the stand's item and also on the box delivered from it.
        EXPECT_TRUE(stand->getComponent<ItemName>()->_secondHand);
        const auto* box = boxes.front()->getComponent<ItemName>();
        EXPECT_TRUE(box->_secondHand);
        EXPECT_EQ(box->itemID, "chair1");
        EXPECT_EQ(s.played("cashRegister"), 1);
    }
}

// The miner stand stays and delivers a box at its own spot.
TEST(InteractionRay, TheMinerStandDeliversAtItsSpot) {
    // Enough for one miner at 2000 but not for two. The 500 left over makes the second press fail
    // for lack of money, although the stand is still there.
    RayScene s("english", 2500);
    GameObject* stand = s.scene().find("Cafe/MinerStand");
    ASSERT_NE(stand, nullptr);
    s.player->transform().setPosition(stand->transform().position() + Vec3{1.2f, -0.55f, 0});
    s.frames(1);
    s.aimAt(*stand);
    s.frames(1);
    EXPECT_EQ(s.ray->moneyTxt->text, "$2000");
    s.press("hand");
    EXPECT_FLOAT_EQ(s.money(), 500);
    EXPECT_TRUE(stand->activeSelf());
    const auto boxes = s.scene().findWithTag("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front()->getComponent<ItemName>()->itemID, "miner");
    // Checked straight after the press, with a tolerance of 0.05, before the box has had time to
    // move away.
    EXPECT_LT(Vec3::distance(boxes.front()->transform().position(), s.ray->btcMinerItemSpawn->transform().position()), 0.05f);
    s.press("hand");
    EXPECT_FLOAT_EQ(s.money(), 500) << "too little for a second one";
    EXPECT_TRUE(s.logged("money error"));
}

// A miner's switch starts and stops it, only once it stands ready.
TEST(InteractionRay, TheMinerSwitchStartsAndStopsAReadyMiner) {
    RayScene s;
    GameObject& button = thing(s, "minerButton");
    Miner& m = miner(s, button, false, false);
    s.aimAt(button);
    s.frames(1);
    s.press("hand");
    EXPECT_FALSE(m.minerIsOpen) << "not ready";
    // Readiness changes while the player keeps looking at the button, so the next press has to
    // read the current state and not one remembered from the first look.
    m.minerIsReady = true;
    s.press("hand");
    EXPECT_TRUE(m.minerIsOpen);
    s.press("hand");
    EXPECT_FALSE(m.minerIsOpen);
    EXPECT_EQ(s.played("bitcoinStart"), 1) << "stopping plays it through the sound player";
}

// The computer seats the player once.
TEST(InteractionRay, TheComputerSeatsThePlayer) {
    RayScene s;
    // The seat is created and given to the ray before the press, as the computer's action works
    // through it.
    EnterComputerManager& seat = computerSeat(s, false);
    s.aimAt(thing(s, "computer"));
    s.frames(1);
    s.press("hand");
    EXPECT_TRUE(seat.enterComputer);
    EXPECT_TRUE(PlayerMotorFunction::Instance->freezed);
}

// The club: a private show costs 100 and only one can be bought at a time; the chair seats the player.
TEST(InteractionRay, TheClubSellsOneShowAtATime) {
    // One show brings the money from 150 to 50. The second press must neither charge again nor end
    // the running show.
    RayScene s("english", 150);
    StripperManager& manager = club(s, false);
    GameObject& dancerObject = thing(s, "stripper");
    auto& dancer = dancerObject.addComponent<Stripper>();
    s.aimAt(dancerObject);
    s.frames(1);
    EXPECT_EQ(s.ray->moneyTxt->text, "$100");
    s.press("hand");
    EXPECT_TRUE(manager.stripTime);
    // Buying changes the dancer as well as the manager, so the dancer component has to be on the
    // object under the ray.
    EXPECT_EQ(dancer.myEnum, StripperEnum::Dance);
    EXPECT_FLOAT_EQ(s.money(), 50);
    EXPECT_FALSE(s.ray->moneyTips->activeSelf());
    s.press("hand");
    EXPECT_FLOAT_EQ(s.money(), 50);

    // Set to the side so that the dancer does not stand in the way. Sitting sets sitChair and
    // freezes the player, and "standup" has to undo both, or the player would stay unable to move.
    GameObject& chair = s.box("Chair", "stripchair", {1, 1.0f, -1.8f}, {0.5f, 0.5f, 0.5f});
    s.aimAt(chair);
    s.frames(1);
    s.press("hand");
    EXPECT_TRUE(manager.sitChair);
    EXPECT_TRUE(PlayerMotorFunction::Instance->freezed);
    s.press("standup");
    EXPECT_FALSE(manager.sitChair);
    EXPECT_FALSE(PlayerMotorFunction::Instance->freezed);
}

TEST(InteractionRay, AShowNeedsAHundred) {
    // One below the price of 100: the show does not start, the money stays whole and the log names
    // the reason.
    RayScene s("english", 99);
    StripperManager& manager = club(s, false);
    s.aimAt(thing(s, "stripper"));
    s.frames(1);
    s.press("hand");
    EXPECT_FALSE(manager.stripTime);
    EXPECT_FLOAT_EQ(s.money(), 99);
    EXPECT_TRUE(s.logged("money error"));
}

} // namespace
} // namespace bl::test
