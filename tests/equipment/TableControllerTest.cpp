// Tables as customers' computer places, under real physics: which parts they take, when they are
// ready and with what rating, how they forget parts, their panel, food orders and their names.
#include <gtest/gtest.h>

#include "core/Layers.h"
#include "equipment/HelperCanvas.h"
#include "platform/ui/Image.h"
#include "tests/equipment/TableWorld.h"

namespace bl::test {
namespace {

TEST(TableController, ADesktopSetMakesTheTableReadyAndAMissingMouseBreaksIt) {
    TableWorld w;
    GameObject& t = w.table();
    TableController& c = w.controller(t);
    ASSERT_FALSE(c.readyForUse);

    // Parts and a chair of 3, 3, 3, 3 and 4 stars on a table of 2: (12 + 4 + 2) / 6.
    w.name(t).starPoint = 2;
    auto set = w.desktopSet(3, 4);
    EXPECT_TRUE(c.readyForUse);
    EXPECT_TRUE(w.listedReady(c));
    EXPECT_FLOAT_EQ(c.computerStars, 3.0f);
    ASSERT_NE(c.myComputer, nullptr);
    EXPECT_FLOAT_EQ(c.myComputer->stars, 3.0f);
    EXPECT_TRUE(c.myComputer->empty->activeSelf()) << "a ready table's row shows it free";

    w.takeAway(*set.mouse);
    EXPECT_EQ(c.mouse, nullptr);
    EXPECT_EQ(c.mouseName, "");
    EXPECT_FALSE(c.readyForUse);
    EXPECT_FALSE(w.listedReady(c));
    EXPECT_EQ(c.computerStars, 0);
    EXPECT_TRUE(c.myComputer->setupNot->activeSelf()) << "the row shows the table not set up";

    // Back on the table, now a better mouse: rated afresh.
    w.name(*set.mouse).starPoint = 6;
    w.placeAgain(*set.mouse, {0.45f, TableWorld::kTop, 0.12f});
    EXPECT_TRUE(c.readyForUse);
    EXPECT_TRUE(w.listedReady(c));
    EXPECT_FLOAT_EQ(c.computerStars, 3.5f);
    EXPECT_EQ(w.names->readyTables.size(), 1u) << "listed once";
}

// A notebook and a chair are a set of their own; with a full desktop set beside, only the notebook counts.
TEST(TableController, ANotebookRatesFourTimesItsStars) {
    struct Case {
        const char* name;
        bool withDesktopSet;
    };
    for (const Case k : {Case{"notebook alone", false}, Case{"notebook and desktop set", true}}) {
        TableWorld w;
        GameObject& t = w.table();
        TableController& c = w.controller(t);
        w.name(t).starPoint = 1;
        w.setDown("notebook1", {0.45f, TableWorld::kTop, -0.15f}, 2);
        if (k.withDesktopSet) w.desktopSet(5, 3);
        else w.setDown("chair1", TableWorld::chairSpot, 3);
        EXPECT_TRUE(c.laptopSetup) << k.name;
        EXPECT_TRUE(c.readyForUse) << k.name;
        EXPECT_FLOAT_EQ(c.computerStars, (4 * 2 + 3 + 1) / 6.0f) << k.name;
    }
}

TEST(TableController, AThrownKeyboardIsIgnoredAndTheSameKeyboardSetDownIsTaken) {
    TableWorld w;
    GameObject& t = w.table();
    TableController& c = w.controller(t);
    GameObject& keyboard = w.drop("keyboard1", {0, 1.3f, 0});
    ASSERT_GT(keyboard.transform().position().y, 0.7f) << "it lies on the table";
    EXPECT_EQ(c.keyboard, nullptr);
    EXPECT_EQ(c.keyboardName, "");

    w.takeAway(keyboard);
    w.placeAgain(keyboard, {0, TableWorld::kTop, 0});
    EXPECT_EQ(c.keyboard, &w.name(keyboard));
    EXPECT_EQ(c.keyboardName, w.name(keyboard).itemName);
}

// Parts are forgotten by name: a second keyboard of the same model leaving the table takes the first's place away.
TEST(TableController, ASecondKeyboardOfTheSameNameLeavingMakesTheTableForgetTheFirst) {
    TableWorld w;
    TableController& c = w.controller(w.table());
    GameObject& first = w.setDown("keyboard1", {-0.3f, TableWorld::kTop, 0.1f});
    ASSERT_EQ(c.keyboard, &w.name(first));
    GameObject& second = w.setDown("keyboard1", {0.3f, TableWorld::kTop, 0.1f});
    EXPECT_EQ(c.keyboard, &w.name(first)) << "the slot keeps the first part";
    w.takeAway(second);
    EXPECT_EQ(c.keyboard, nullptr);
    EXPECT_EQ(c.keyboardName, "");
    EXPECT_GT(first.transform().position().y, 0.7f) << "the first keyboard is still on the table";
}

TEST(TableController, AChairPushedOutOfItsPlaceMakesTheTableIncomplete) {
    TableWorld w;
    TableController& c = w.controller(w.table());
    auto set = w.desktopSet();
    ASSERT_TRUE(c.readyForUse);
    set.chair->getComponent<Rigidbody>()->setVelocity({0, 0, 3});
    w.frames(60);
    EXPECT_GT(set.chair->transform().position().z, 1.2f);
    EXPECT_EQ(c.chair, nullptr);
    EXPECT_EQ(c.chairName, "");
    EXPECT_FALSE(c.readyForUse);
    EXPECT_FALSE(w.listedReady(c));
}

// While a saved game is loading, parts and chairs that settle on their own are taken as well.
TEST(TableController, WhileLoadingItemsThatSettleOnTheTableAreTaken) {
    TableWorld w;
    w.saveManager->cancelInvoke("Init"); // the load runs as long as the test needs
    w.saveManager->loadPermit = true;
    TableController& c = w.controller(w.table());
    w.drop("case1", {-0.45f, TableWorld::kTop, 0});
    w.drop("screen1", {0.05f, TableWorld::kTop, -0.18f});
    w.drop("keyboard1", {0.05f, TableWorld::kTop, 0.12f});
    w.drop("mouse1", {0.45f, TableWorld::kTop, 0.12f});
    w.drop("chair1", TableWorld::chairSpot);
    EXPECT_TRUE(c.readyForUse);
    EXPECT_NE(c.chair, nullptr);
}

TEST(TableController, AHotDogOrderIsShownNearTheTableAndDeliveredWhenSetDown) {
    TableWorld w;
    GameObject& t = w.table();
    TableController& c = w.controller(t);
    auto& customer = w.scene().createObject("Customer");
    Civil& civil = customer.addComponent<Civil>();
    w.scene().activate(customer);
    c.myCivil = &civil;
    c.neededItems = "hotdog";
    c.deliveredPrice = 4.5f;

    w.frames(2);
    EXPECT_FALSE(c.neededObj->activeSelf()) << "the player is far away";
    w.player->transform().setPosition({0, 0, -2.5f});
    w.frames(2);
    EXPECT_TRUE(c.neededObj->activeSelf());
    EXPECT_EQ(c.neededImg->sprite, "hotdog");

    GameObject& cola = w.setDown("foodCola", {-0.3f, TableWorld::kTop, 0});
    EXPECT_EQ(c.neededItems, "hotdog") << "a cola is not what was ordered";
    EXPECT_EQ(civil.payedPrice, 0);
    EXPECT_FALSE(cola.destroyed());

    GameObject& hotDog = w.spawn("foodHotDog", TableWorld::kAside);
    w.name(hotDog).moveable = true;
    w.frames(1);
    hotDog.transform().setPosition({0.3f, TableWorld::kTop, 0});
    w.frames(1);
    w.name(hotDog).moveable = false;
    w.seconds(0.5);
    EXPECT_EQ(c.neededItems, "");
    EXPECT_FLOAT_EQ(civil.payedPrice, 4.5f);
    EXPECT_EQ(w.orderTaker->desktopNameTxt->text, c.computerName);
    EXPECT_EQ(w.orderTaker->deliveredPriceTxt->text, "+4.5$");
    EXPECT_FALSE(hotDog.destroyed()) << "it stays a moment";
    EXPECT_FALSE(c.neededObj->activeSelf());
    w.seconds(1.6);
    EXPECT_EQ(w.tagged("obj").size(), 2u) << "the table and the cola are left; the hot dog is gone";
}

TEST(TableController, TablesAreNamedInTheOrderTheyAppear) {
    TableWorld w;
    TableController& a = w.controller(w.table({0, 0, 0}));
    TableController& b = w.controller(w.table({3, 0, 0}));
    TableController& c = w.controller(w.table({-3, 0, 0}));
    EXPECT_EQ(a.computerName, "desktop0");
    EXPECT_EQ(b.computerName, "desktop1");
    EXPECT_EQ(c.computerName, "desktop2");
    ASSERT_EQ(w.names->tables.size(), 3u);
    ASSERT_EQ(w.list->transform().children().size(), 3u) << "one row each on the cafe computer";
    EXPECT_EQ(c.myComputer->computerName, "desktop2");
    EXPECT_EQ(c.myComputer->gameObject().parent(), w.list);
    EXPECT_EQ(a.helperCanvas->nameTxt->text, "desktop0");
}

// Sold, stolen or taken apart: the table leaves every list, its row goes, and it knows no part.
TEST(TableController, ATableThatDisappearsLeavesTheListsAndItsRow) {
    TableWorld w;
    GameObject& t = w.table();
    TableController& c = w.controller(t);
    w.desktopSet();
    ASSERT_TRUE(w.listedReady(c));
    t.setActive(false);
    w.frames(1);
    EXPECT_TRUE(w.names->tables.empty());
    EXPECT_TRUE(w.names->readyTables.empty());
    EXPECT_TRUE(w.list->transform().children().empty());
    EXPECT_EQ(c.keyboard, nullptr);
    EXPECT_EQ(c.chairName, "");
    EXPECT_FALSE(c.readyForUse);
    t.setActive(true);
    w.frames(1);
    EXPECT_EQ(c.computerName, "desktop01") << "shown again, its name takes the next number";
    EXPECT_EQ(w.names->tables.size(), 1u);
}

TEST(TableController, ThePanelShowsNearAnIdleTableWithATickOrCrossPerPart) {
    TableWorld w;
    GameObject& t = w.table();
    TableController& c = w.controller(t);
    HelperCanvas& h = *c.helperCanvas;
    GameObject& computerCase = w.setDown("case1", {-0.45f, TableWorld::kTop, 0});
    w.frames(2);
    EXPECT_FALSE(c.objhelperCanvas->activeSelf()) << "the player is far away";

    w.player->transform().setPosition({0, 0, -2.5f});
    w.frames(2);
    ASSERT_TRUE(c.objhelperCanvas->activeSelf());
    EXPECT_TRUE(h.approvedCase->activeSelf());
    EXPECT_FALSE(h.deniedCase->activeSelf());
    EXPECT_TRUE(h.deniedMouse->activeSelf());
    EXPECT_TRUE(h.errorObj->activeSelf());
    EXPECT_FALSE(h.workObj->activeSelf());

    // A part sold off the table leaves the world without leaving the table: the panel forgets it.
    computerCase.setActive(false);
    w.frames(2);
    EXPECT_TRUE(h.deniedCase->activeSelf());
    EXPECT_EQ(c.computerCaseName, "");

    w.name(t).taked = true;
    w.frames(1);
    EXPECT_FALSE(c.objhelperCanvas->activeSelf()) << "hidden while the table is in the hands";
}

// The volumes and the panel keep off the layers the view rays test, whatever setting the table down did.
TEST(TableController, SeatVolumesAndThePanelReturnToTheirLayers) {
    TableWorld w;
    GameObject& t = w.table();
    GameObject* chairVolume = t.findChild("ChairTrigger");
    GameObject* panel = t.findChild("HelperCanvas");
    ASSERT_TRUE(chairVolume && panel);
    w.player->transform().setPosition({0, 0, -2.5f});
    w.frames(2);
    chairVolume->setLayer(Layers::Chair);
    panel->setLayer(Layers::Default);
    w.frames(2); // past a physics step
    EXPECT_EQ(chairVolume->layer(), Layers::ComputerCantSee);
    EXPECT_EQ(panel->layer(), Layers::HandObj);
}

} // namespace
} // namespace bl::test
