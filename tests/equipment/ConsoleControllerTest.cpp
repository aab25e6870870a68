// Console corners under real physics: the parts they take and how, readiness and rating, forgetting a
// part, their names and rows on the cafe computer, food orders, their panel and layers.
#include <gtest/gtest.h>

#include "core/Layers.h"
#include "equipment/GameConsoleTriggerBoxCollider.h"
#include "equipment/HelperCanvas.h"
#include "platform/ui/Image.h"
#include "tests/equipment/ConsoleWorld.h"

namespace bl::test {
namespace {

TEST(ConsoleController, FourPartsMakeTheCornerReadyAndRatedAndAMissingControllerBreaksIt) {
    ConsoleWorld w;
    GameObject& corner = w.corner({}, 1);
    ConsoleController& c = w.console(corner);
    ASSERT_FALSE(c.readyForUse);

    // 4, 4, 3 and 3 stars on a corner of 1: (4 + 4 + 3 + 3 + 1) / 5.
    auto set = w.cornerSet(4, 4, 3, 3);
    EXPECT_EQ(c.televisionName, w.name(*set.television).itemName);
    EXPECT_EQ(c.chair, &w.name(*set.chair));
    EXPECT_TRUE(c.readyForUse);
    EXPECT_TRUE(w.listedReady(c));
    EXPECT_FLOAT_EQ(c.computerStars, 3.0f);
    ASSERT_NE(c.myComputer, nullptr);
    EXPECT_FLOAT_EQ(c.myComputer->stars, 3.0f);
    EXPECT_TRUE(c.myComputer->empty->activeSelf()) << "a ready corner's row shows it free";
    EXPECT_TRUE(w.names->readyTables.empty()) << "no computer table counts it";

    w.takeAway(*set.controller);
    EXPECT_EQ(c.remoteController, nullptr);
    EXPECT_EQ(c.remoteControllerName, "");
    EXPECT_FALSE(c.readyForUse);
    EXPECT_FALSE(w.listedReady(c));
    EXPECT_EQ(c.computerStars, 0);
    EXPECT_TRUE(c.myComputer->setupNot->activeSelf()) << "the row shows the corner not set up";

    // Back, now a better controller: rated afresh, and listed once.
    w.name(*set.controller).starPoint = 8;
    w.placeAgain(*set.controller, ConsoleWorld::controllerSpot);
    EXPECT_TRUE(c.readyForUse);
    EXPECT_FLOAT_EQ(c.computerStars, 4.0f);
    EXPECT_EQ(w.consoles->readyTables.size(), 1u);
}

// Each part is needed: a corner missing any one of the four is incomplete.
TEST(ConsoleController, EachOfTheFourPartsIsNeeded) {
    const char* parts[] = {"television", "console", "controller", "chair"};
    for (int missing = 0; missing < 4; ++missing) {
        SCOPED_TRACE(parts[missing]);
        ConsoleWorld w;
        ConsoleController& c = w.console(w.corner());
        if (missing != 0) w.setDown("tv1", ConsoleWorld::tvSpot);
        if (missing != 1) w.setDown("gameconsole1", ConsoleWorld::consoleSpot);
        if (missing != 2) w.setDown("controller1", ConsoleWorld::controllerSpot);
        if (missing != 3) w.setDown("chair1", ConsoleWorld::cornerChairSpot);
        EXPECT_FALSE(c.readyForUse);
        EXPECT_FALSE(w.listedReady(c));
        EXPECT_EQ(c.computerStars, 0);
    }
}

// The television counts whether it is set down on the corner or only inside its volume; one that
// falls there on its own does not.
TEST(ConsoleController, ATelevisionCountsOnTheCornerOrInItsVolume) {
    struct Case {
        const char* how;
        Vec3 at;
        bool setDown;
        bool counts;
    };
    const Case cases[] = {
        {"set down on the corner", ConsoleWorld::tvSpot, true, true},
        {"set down in the volume, off the corner", ConsoleWorld::tvOnTheFloor, true, true},
        {"fallen into the volume", ConsoleWorld::tvOnTheFloor, false, false},
        {"set down beside the corner", {2.5f, 0.01f, 0}, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        ConsoleWorld w;
        ConsoleController& c = w.console(w.corner());
        GameObject& tv = k.setDown ? w.setDown("tv1", k.at) : w.drop("tv1", k.at);
        EXPECT_EQ(c.television == &w.name(tv), k.counts);
        w.setDown("gameconsole1", ConsoleWorld::consoleSpot);
        w.setDown("controller1", ConsoleWorld::controllerSpot);
        w.setDown("chair1", ConsoleWorld::cornerChairSpot);
        EXPECT_EQ(c.readyForUse, k.counts);
        if (!k.counts) continue;
        // Taken off again: forgotten, however it came.
        w.takeAway(tv);
        EXPECT_EQ(c.television, nullptr);
        EXPECT_FALSE(c.readyForUse);
    }
}

// The chair is the volume's: one pushed out of it is forgotten, and a second chair set down beside the
// first takes no slot.
TEST(ConsoleController, AChairPushedOutOfTheVolumeMakesTheCornerIncomplete) {
    ConsoleWorld w;
    ConsoleController& c = w.console(w.corner());
    auto set = w.cornerSet(1, 1, 1, 1);
    ASSERT_TRUE(c.readyForUse);
    GameObject& second = w.setDown("chair2", {0.55f, 0.01f, 0.8f});
    EXPECT_EQ(c.chair, &w.name(*set.chair)) << "the slot keeps the first chair";
    w.seconds(1.2); // long past being set down: the second chair stays a bystander

    set.chair->getComponent<Rigidbody>()->setVelocity({-3, 0, 3});
    w.frames(60);
    EXPECT_GT(set.chair->transform().position().z, 1.5f);
    EXPECT_EQ(c.chairName, "");
    EXPECT_FALSE(c.readyForUse);
    EXPECT_FALSE(w.listedReady(c));
    EXPECT_NE(c.chair, &w.name(second));
}

// A thrown console or controller is not taken, nor a chair that slides into the volume; the same
// items settling while a saved game loads are.
TEST(ConsoleController, OnlyWhatIsSetDownCountsExceptWhileLoading) {
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "playing");
        ConsoleWorld w;
        ConsoleController& c = w.console(w.corner());
        w.saveManager->cancelInvoke("Init"); // the load runs as long as the test needs
        w.saveManager->loadPermit = loading;
        w.drop("tv1", ConsoleWorld::tvSpot);
        w.drop("gameconsole1", ConsoleWorld::consoleSpot);
        w.drop("controller1", ConsoleWorld::controllerSpot);
        w.drop("chair1", ConsoleWorld::cornerChairSpot);
        w.saveManager->loadPermit = false;
        w.frames(2);
        EXPECT_EQ(c.readyForUse, loading);
        EXPECT_EQ(c.gameConsole != nullptr, loading);
        EXPECT_EQ(c.chair != nullptr, loading);
    }
}

TEST(ConsoleController, CornersAreNamedInTheOrderTheyAppearWithAConsoleRow) {
    ConsoleWorld w;
    ConsoleController& a = w.console(w.corner({0, 0, 0}));
    ConsoleController& b = w.console(w.corner({3, 0, 0}));
    w.table({-3, 0, 0});
    EXPECT_EQ(a.computerName, "console0");
    EXPECT_EQ(b.computerName, "console1");
    EXPECT_EQ(w.consoles->tables.size(), 2u);
    EXPECT_EQ(w.names->tables.size(), 1u) << "tables have their own counter and list";
    ASSERT_EQ(w.list->transform().children().size(), 3u) << "one row each on the cafe computer";
    ASSERT_NE(b.myComputer, nullptr);
    EXPECT_EQ(b.myComputer->computerName, "console1");
    EXPECT_EQ(b.helperCanvas->nameTxt->text, "console1");
    w.frames(1);
    EXPECT_TRUE(b.myComputer->placeHolderJoystick->activeSelf()) << "a corner's row shows the console icon";
    EXPECT_FALSE(b.myComputer->placeHolderPc->activeSelf());
}

// Sold, stolen or gone with the scene: the corner leaves both lists, its row goes, its slots empty.
TEST(ConsoleController, ACornerThatDisappearsLeavesTheListsAndItsRow) {
    ConsoleWorld w;
    GameObject& corner = w.corner();
    ConsoleController& c = w.console(corner);
    w.cornerSet(1, 1, 1, 1);
    ASSERT_TRUE(w.listedReady(c));
    corner.setActive(false);
    w.frames(1);
    EXPECT_TRUE(w.consoles->tables.empty());
    EXPECT_TRUE(w.consoles->readyTables.empty());
    EXPECT_TRUE(w.list->transform().children().empty());
    for (const std::string* n : {&c.televisionName, &c.gameConsoleName, &c.remoteControllerName, &c.chairName, &c.tableName})
        EXPECT_EQ(*n, "");
    EXPECT_EQ(c.table, nullptr);
    EXPECT_FALSE(c.readyForUse);
    corner.setActive(true);
    w.frames(1);
    EXPECT_EQ(c.computerName, "console01") << "shown again, its name takes the next number";
}

TEST(ConsoleController, AHotDogOrderIsShownNearTheCornerAndDeliveredWhenSetDown) {
    ConsoleWorld w;
    ConsoleController& c = w.console(w.corner());
    auto& customer = w.scene().createObject("Customer");
    Civil& civil = customer.addComponent<Civil>();
    w.scene().activate(customer);
    c.myCivil = &civil;
    c.neededItems = "hotdog";
    c.deliveredPrice = 3.5f;

    w.frames(2);
    EXPECT_FALSE(c.neededObj->activeSelf()) << "the player is far away";
    w.player->transform().setPosition({0, 0, -2.5f});
    w.frames(2);
    EXPECT_TRUE(c.neededObj->activeSelf());
    EXPECT_EQ(c.neededImg->sprite, "hotdog");

    GameObject& cola = w.setDown("foodCola", {-0.3f, ConsoleWorld::kCornerTop, 0});
    EXPECT_EQ(c.neededItems, "hotdog") << "a cola is not what was ordered";
    EXPECT_FALSE(cola.destroyed());

    Ref<GameObject> hotDog = &w.setDown("foodHotDog", {0.3f, ConsoleWorld::kCornerTop, 0});
    EXPECT_EQ(c.neededItems, "");
    EXPECT_FLOAT_EQ(civil.payedPrice, 3.5f);
    EXPECT_EQ(w.orderTaker->desktopNameTxt->text, "console0");
    EXPECT_FALSE(c.neededObj->activeSelf());
    EXPECT_TRUE(hotDog && hotDog->activeInHierarchy()) << "it stays a moment";
    w.seconds(1.6);
    EXPECT_TRUE(!hotDog || !hotDog->activeInHierarchy()) << "gone 2 seconds after it landed";
    EXPECT_FALSE(cola.destroyed());
}

// The panel's case, screen, mouse and chair rows stand for the television, console, controller and chair.
TEST(ConsoleController, ThePanelShowsATickOrCrossPerPartNearAnIdleCorner) {
    ConsoleWorld w;
    GameObject& corner = w.corner();
    ConsoleController& c = w.console(corner);
    HelperCanvas& h = *c.helperCanvas;
    GameObject& tv = w.setDown("tv1", ConsoleWorld::tvSpot);
    w.setDown("controller1", ConsoleWorld::controllerSpot);
    EXPECT_FALSE(c.objhelper->activeSelf()) << "the player is far away";

    w.player->transform().setPosition({0, 0, -2.5f});
    w.frames(2);
    ASSERT_TRUE(c.objhelper->activeSelf());
    EXPECT_TRUE(h.approvedCase->activeSelf()) << "television";
    EXPECT_TRUE(h.deniedScreen->activeSelf()) << "console";
    EXPECT_TRUE(h.approvedMouse->activeSelf()) << "controller";
    EXPECT_TRUE(h.deniedChair->activeSelf());
    EXPECT_TRUE(h.errorObj->activeSelf());
    EXPECT_FALSE(h.workObj->activeSelf());

    // Sold off the corner: the television leaves the world without leaving the corner.
    tv.setActive(false);
    w.frames(2);
    EXPECT_TRUE(h.deniedCase->activeSelf());
    EXPECT_EQ(c.televisionName, "");

    w.name(corner).taked = true;
    w.frames(1);
    EXPECT_FALSE(c.objhelper->activeSelf()) << "hidden while the corner is in the hands";
}

// While a customer plays, the controller item's own parts leave the views; afterwards they return.
TEST(ConsoleController, TheControllersPartsLeaveTheViewsAndReturn) {
    ConsoleWorld w;
    ConsoleController& c = w.console(w.corner());
    c.RemoteControllerLayerNormal(); // no controller yet: nothing to do, and no fault
    GameObject& pad = w.setDown("controller1", ConsoleWorld::controllerSpot);
    ASSERT_EQ(c.remoteController, &w.name(pad));
    ASSERT_GT(pad.transform().childCount(), 0);
    GameObject* grandchild = &w.scene().createObject("Sticker", &pad.transform().child(0)->gameObject());
    grandchild->setLayer(Layers::Chair);
    const int own = pad.layer();

    c.RemoteControllerLayerCantSee();
    for (Transform* child : pad.transform().children()) EXPECT_EQ(child->gameObject().layer(), Layers::ComputerCantSee);
    EXPECT_EQ(pad.layer(), own) << "the item itself keeps its layer";
    EXPECT_EQ(grandchild->layer(), Layers::Chair) << "only the direct parts move";

    c.RemoteControllerLayerNormal();
    for (Transform* child : pad.transform().children()) EXPECT_EQ(child->gameObject().layer(), Layers::Default);
}

// The corner's volume goes back to the layer the view rays ignore, whatever setting it down did.
TEST(ConsoleController, TheVolumeReturnsToItsLayer) {
    ConsoleWorld w;
    GameObject& corner = w.corner();
    GameObject* volume = corner.findChild("ConsoleTrigger");
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(volume->getComponent<GameConsoleTriggerBoxCollider>(), nullptr);
    for (const int layer : {Layers::Chair, Layers::Default}) {
        volume->setLayer(layer);
        w.frames(2); // past a physics step
        EXPECT_EQ(volume->layer(), Layers::ComputerCantSee) << layer;
    }
    volume->setLayer(Layers::HandObj); // carried: left alone
    w.frames(2);
    EXPECT_EQ(volume->layer(), Layers::HandObj);
}

} // namespace
} // namespace bl::test
