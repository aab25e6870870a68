// The desktop's window model, the shop's category pages, the badges, the money label, the status
// icons and the two lock messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalizedText.h"
#include "core/PrefKeys.h"
#include "core/TextKeys.h"
#include "desktop/DesktopWindows.h"
#include "desktop/Mail.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/TextCatalog.h"
#include "tests/desktop/DesktopRig.h"

namespace bl {
namespace {

using test::DesktopRig;

// One simulated frame at sixty per second. A single step of this length is enough for the
// controller to copy the store's money and counters to its label and icons.
constexpr double kFrame = 1.0 / 60;

// Each TEST_F gets a new fixture object, so each test starts with its own engine, store, sound
// recorder and freshly built desktop. Nothing a test opens or writes reaches the next one.
class ComputerControllerTest : public ::testing::Test {
protected:
    DesktopRig rig;
};

// How a window hides: by deactivation, or parked off screen while it keeps running.
enum class Hide { Deactivate, Park, None };

// One row of the window table: the handlers to call by name and what must hold afterwards. front
// is the expected answer of isLast after opening, and hide picks the check made after closing.
struct WindowCase {
    const char* window;
    const char* openHandler;
    const char* closeHandler; // "" when another part of the game closes it
    bool front;
    Hide hide;
};

// Names are resolved at run time, so the spelling must be kept exactly as it stands,
// "coinExchanePanel" included: window is both an object name and a controller field, and the
// handlers are operation names. A misspelt handler fails in rig.call, not at compile time. Rows
// without a close handler carry Hide::None, because their closing is not tested here.
const WindowCase kWindows[] = {
    {"zamazorPanel", "ZamazonButton", "CloseZamazonButton", true, Hide::Park},
    {"icDesignPanel", "icDesignButton", "icDesignCLOSEButton", false, Hide::Deactivate},
    {"wallColorsPanel", "icDesignWALLOPENBUTTON", "", true, Hide::None},
    {"wallFloorsPanel", "icDesignFLOOROPEN", "", true, Hide::None},
    {"wallCeilingPanel", "CeilingOPEN", "", true, Hide::None},
    {"icStore", "OpenICstore", "CloseICstore", false, Hide::Deactivate},
    {"billPanel", "BillOpen", "BillClose", true, Hide::Deactivate},
    {"computersPanel", "OpenComputerPanel", "CloseComputerPanel", false, Hide::Deactivate},
    {"myStorePanel", "MyStoreOpen", "MyStoreClose", true, Hide::Deactivate},
    {"coinExchanePanel", "CoinExchangeOpen", "CoinExchangeClose", true, Hide::Deactivate},
    {"kitchenShop", "KitchenOpen", "KitchenClose", true, Hide::Deactivate},
    {"priceListShop", "PriceOpen", "PriceClose", true, Hide::Deactivate},
    {"messagesPanel", "MessageOpen", "MessageClose", true, Hide::Deactivate},
    {"orderPanel", "OrderOpen", "OrderClose", true, Hide::Deactivate},
    {"workersPanel", "WorkersOpen", "WorkersClose", true, Hide::Deactivate},
    {"gamesPanel", "GamesOpen", "GamesClose", true, Hide::Deactivate},
    {"mailPanel", "MailOpen", "MailClose", true, Hide::Deactivate},
    {"wallpaperPanel", "WallpaperOpen", "WallpaperClose", true, Hide::Deactivate},
    {"scratchPanel", "ScratchOpen", "ScratchClose", true, Hide::Deactivate},
    {"sellItemPanel", "SellItemOpen", "SellItemClose", true, Hide::Park},
    {"deepwwPanel", "DeepOpen", "DeepClose", true, Hide::Deactivate},
    {"tutorialPanel", "TutorialOpen", "TutorialClose", true, Hide::Deactivate},
    {"casePanel", "CaseOpen", "CaseClose", true, Hide::Deactivate},
    {"shopPanel", "ShopPanelOpen", "", true, Hide::None},
};

TEST(ComputerControllerWindows, EachHandlerOpensAndClosesItsWindow) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.window);
        // A rig for each row keeps the click counts at zero to begin with and stops the sibling
        // order and positions left by one window from affecting the next.
        DesktopRig rig;
        GameObject& w = rig.window(c.window);
        // Something else is drawn on top before the window opens.
        rig.window("zamazorPanel" == std::string(c.window) ? "casePanel" : "zamazorPanel").transform().setAsLastSibling();
        // Without this the front check could pass for a window that was on top already. For rows
        // with front set to false, it also makes the later check mean that opening left the order
        // alone.
        ASSERT_FALSE(DesktopRig::isLast(w));

        rig.call(c.openHandler);
        EXPECT_TRUE(w.activeSelf());
        EXPECT_EQ(DesktopRig::isLast(w), c.front);
        // The price window closes by deactivation, but the rig starts it active and parked at the
        // closed position. Its first opening therefore has to move it, just as for the windows
        // that park.
        if (c.hide == Hide::Park || std::string(c.window) == "priceListShop") {
            EXPECT_EQ(DesktopRig::placeOf(w), DesktopRig::opening) << "brought on screen";
        }
        // The recorder is never cleared, so the counts add up: one click after opening, two after
        // closing. played also checks that each click had volume 0.3.
        EXPECT_EQ(rig.played("deskClick", 0.3f), 1);

        // The pointer is never null; a row with no close handler holds a string whose first
        // character is the terminator, and its checks end here.
        if (!*c.closeHandler) continue;
        rig.call(c.closeHandler);
        if (c.hide == Hide::Park) {
            // Being active and being visible are separate for a parked window: it must stay active
            // and stand at the closed position, x = 4000.
            EXPECT_TRUE(w.activeSelf()) << "a parked window keeps running";
            EXPECT_EQ(DesktopRig::placeOf(w), DesktopRig::closed);
        } else {
            EXPECT_FALSE(w.activeSelf());
        }
        EXPECT_EQ(rig.played("deskClick", 0.3f), 2);
    }
}

TEST_F(ComputerControllerTest, AParkedWindowOpensOnScreenEvenWhenSomethingDeactivatedIt) {
    GameObject& shop = rig.window("zamazorPanel");
    // Closing the shop leaves it active, so this state has to be made by hand. Opening must then
    // do both things, activate the window and move it; doing only one would leave the shop unseen.
    shop.setActive(false);
    rig.call("ZamazonButton");
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_EQ(DesktopRig::placeOf(shop), DesktopRig::opening);
}

TEST_F(ComputerControllerTest, ThePriceWindowComesOnScreenOnceAndThenStaysWhereItIs) {
    GameObject& prices = rig.window("priceListShop");
    // The rig parks this window while active, and that is the state in which opening moves it. If
    // it started inactive, the first PriceOpen would take the other path and the position check
    // below would fail.
    ASSERT_TRUE(prices.activeSelf());
    rig.call("PriceOpen");
    EXPECT_EQ(DesktopRig::placeOf(prices), DesktopRig::opening);
    rig.call("PriceClose");
    EXPECT_FALSE(prices.activeSelf());
    // Opened again from hidden, it is only activated: it stands where it was.
    rig.controller->zamazorOpeningPosition = {300, 300, 0};
    rig.call("PriceOpen");
    EXPECT_TRUE(prices.activeSelf());
    EXPECT_EQ(DesktopRig::placeOf(prices), DesktopRig::opening);
}

TEST_F(ComputerControllerTest, OpeningAWindowPutsOutItsBadge) {
    struct Case {
        const char* openHandler;
        GameObject* badge;
    };
    // The badges have different owners: two are fields of the controller and three belong to the
    // mail, message and auction managers. Opening a window has to reach the right owner.
    const Case cases[] = {{"BillOpen", rig.controller->billNotification},
                          {"MyStoreOpen", rig.controller->commentNotification},
                          {"MailOpen", rig.mail->notification},
                          {"MessageOpen", rig.messages->notification},
                          {"SellItemOpen", rig.auctions->notification}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openHandler);
        ASSERT_NE(c.badge, nullptr);
        // All five are lit again before each handler runs. This way the check catches both a
        // handler that leaves its own badge lit and one that puts out a badge of another window.
        for (const Case& other : cases) other.badge->setActive(true);
        rig.call(c.openHandler);
        for (const Case& other : cases) EXPECT_EQ(other.badge->activeSelf(), other.badge != c.badge) << other.openHandler;
    }
}

// Windows whose content another folder owns run that folder's steps after the desktop has shown or
// hidden them; the other windows run none.
TEST_F(ComputerControllerTest, AWindowOfAnotherFolderRunsItsOwnersStepsAfterOpeningAndClosing) {
    // The steps below hold this vector and the window by reference, while the rig lives longer
    // than the test body. They may run only while the body is running.
    std::vector<std::string> seen;
    auto& windows = rig.engine.service<DesktopWindows>();
    GameObject& bills = rig.window("billPanel");
    // The step notes whether the window is active at the moment it is called, which turns the
    // order of events into text. Were it run before the window was shown, "bills opened while
    // hidden" would be recorded.
    windows.opened.fill("bills", [&](ComputerController&) {
        seen.push_back(bills.activeSelf() ? "bills opened" : "bills opened while hidden");
    });
    // The same trick the other way round: the window must already be inactive when its closing
    // step runs.
    windows.closed.fill("bills", [&](ComputerController&) {
        seen.push_back(bills.activeSelf() ? "bills closed while shown" : "bills closed");
    });
    windows.opened.fill("computers", [&](ComputerController&) { seen.push_back("computers opened"); });
    rig.call("BillOpen");
    rig.call("MyStoreOpen"); // its slot is empty
    rig.call("OpenComputerPanel");
    rig.call("BillClose");
    // Only an opening step was filled for "computers", so this call adds nothing to the list.
    rig.call("CloseComputerPanel");
    EXPECT_EQ(seen, (std::vector<std::string>{"bills opened", "computers opened", "bills closed"}));
}

TEST_F(ComputerControllerTest, ThreeMailsNewestFirstAndTheBadgeStaysLitUntilTheMailWindowOpens) {
    rig.mail->GenerateMessage("Police_Department", "inspection");
    rig.mail->GenerateMessage("Bodyguard Agency", "hired");
    rig.mail->GenerateMessage("@darkweb", "offer");
    // Opening windows other than the mail window, and then letting half a second of frames pass,
    // must leave the mail badge lit.
    rig.call("KitchenOpen");
    rig.call("MessageOpen");
    for (int i = 0; i < 30; ++i) rig.engine.step(kFrame);
    EXPECT_TRUE(rig.mail->notification->activeSelf());

    // The entries are children of the list in display order, so index 0 is the newest mail
    // although it was generated last.
    const auto& entries = rig.mail->messageSpawnParent->transform().children();
    ASSERT_EQ(entries.size(), 3u);
    const char* expected[] = {"@darkweb", "Bodyguard Agency", "Police_Department"};
    // Starts just above the list, so a first entry at y = 0 passes. Afterwards it holds the bottom
    // edge of the previous entry; y grows downwards, and an entry starting above that edge would
    // overlap.
    float lastY = -1;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->gameObject().getComponent<Mail>()->sendedName, expected[i]);
        // The list stacks them: each entry below the one before, none overlapping.
        const Widget::Rect r = entries[i]->gameObject().getComponent<Widget>()->rect();
        EXPECT_GE(r.y, lastY);
        lastY = r.y + r.height;
    }
    rig.call("MailOpen");
    EXPECT_FALSE(rig.mail->notification->activeSelf());
    // The sender is stored in the entry from the start, but its label is checked only after a
    // frame has run with the mail window active.
    rig.engine.step(kFrame);
    EXPECT_EQ(entries[0]->gameObject().getComponent<Mail>()->sendedNameTxt->text, "@darkweb") << "shown once open";
}

struct PageCase {
    const char* handler;
    const char* page;
};

// Each page must match a name in the item catalogue byte for byte, because the rig names its page
// objects from there. That includes the non-ASCII letter in "monitörPanel".
const PageCase kPages[] = {
    {"ButtonAIRCONDITIONER", "airConditioner"}, {"ButtonARCADEMACHINES", "arcadeMachines"},
    {"ButtonCOMPUTERCASES", "computerCases"},   {"ButtonCEILINGFAN", "ceilingFan"},
    {"ButtonCHAIR", "chairPanel"},              {"ButtonFAN", "fanPanel"},
    {"ButtonGAMECONSOLE", "gameConsole"},       {"ButtonHEADSET", "headsetPanel"},
    {"ButtonKEYBOARD", "keyboardPanel"},        {"ButtonMouse", "mousePanel"},
    {"ButtonNOTEBOOK", "notebookPanel"},        {"ButtonMONITOR", "monitörPanel"},
    {"ButtonTable", "tablePanel"},              {"ButtonTVLCD", "tvPanel"},
    {"ButtonPOSTER", "posterPanel"},
};

// The pages are not reset between buttons. Each press finds the previous page still shown, so it
// has to hide that one as well as show its own and move it to the front.
TEST_F(ComputerControllerTest, EachCategoryButtonShowsOnlyItsPageOnTop) {
    rig.call("ZamazonButton");
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.handler);
        rig.call(c.handler);
        for (const PageCase& other : kPages)
            EXPECT_EQ(rig.page(other.page).activeSelf(), other.page == c.page) << other.page;
        EXPECT_TRUE(DesktopRig::isLast(rig.page(c.page)));
    }
    // The one click comes from ZamazonButton at the start; the fifteen category presses must add
    // none.
    EXPECT_EQ(rig.played("deskClick", 0.3f), 1) << "category buttons make no click of their own";
}

TEST_F(ComputerControllerTest, ClosingTheShopHidesEveryPageAndItReopensWithNone) {
    rig.call("ZamazonButton");
    rig.call("ButtonCHAIR");
    rig.page("tablePanel").setActive(true); // shown some other way: closing hides it too
    rig.call("CloseZamazonButton");
    for (const PageCase& c : kPages) EXPECT_FALSE(rig.page(c.page).activeSelf()) << c.page;
    // Reopening must not bring back the last page, here the chairs: the shop starts again with no
    // category chosen.
    rig.call("ZamazonButton");
    for (const PageCase& c : kPages) EXPECT_FALSE(rig.page(c.page).activeSelf()) << c.page;
}

TEST_F(ComputerControllerTest, MoneyLabelShowsOneDecimal) {
    auto& label = rig.scene.createObject("Money", rig.desktop).addComponent<Label>();
    rig.controller->moneyTxt = &label;
    // The desktop was activated when the rig was built, so an object added later is activated
    // separately.
    rig.scene.activate(label.gameObject());
    // The value is rounded, not cut: 1234.56 becomes "1234.6". Zero keeps its decimal and a
    // negative amount keeps its sign.
    for (auto [money, shown] : {std::pair{1234.56f, "1234.6"}, std::pair{0.0f, "0.0"}, std::pair{-12.3f, "-12.3"}}) {
        rig.engine.prefs().setFloat(PrefKeys::money, money);
        rig.engine.step(kFrame);
        EXPECT_EQ(label.text, shown);
    }
}

TEST_F(ComputerControllerTest, StatusIconsFollowTheirCounters) {
    auto& protect = rig.scene.createObject("ProtectIcon", rig.desktop);
    auto& adblock = rig.scene.createObject("AdBlockIcon", rig.desktop);
    rig.controller->protectOBJ = &protect;
    rig.controller->adBlockOBJ = &adblock;
    rig.scene.activate(protect);
    rig.scene.activate(adblock);
    struct Case {
        int protectedtime, adblockTime;
        bool protectShown, adblockShown;
    };
    // The order of the cases matters, since the same two icons are used throughout. The ad block
    // icon goes from hidden to shown in the second case, and both go out in the fourth. Negative
    // counters count as run out, like zero.
    for (const Case& c : {Case{1, 0, true, false}, Case{0, 3, false, true}, Case{2, 2, true, true},
                          Case{0, 0, false, false}, Case{-1, -5, false, false}}) {
        SCOPED_TRACE(std::to_string(c.protectedtime) + "/" + std::to_string(c.adblockTime));
        rig.engine.prefs().setInt(PrefKeys::protectedtime, c.protectedtime);
        rig.engine.prefs().setInt(PrefKeys::adblockTime, c.adblockTime);
        rig.engine.step(kFrame);
        EXPECT_EQ(protect.activeSelf(), c.protectShown);
        EXPECT_EQ(adblock.activeSelf(), c.adblockShown);
    }
}

TEST_F(ComputerControllerTest, LockMessagesShowInThePlayersLanguageAndNotInAnUnknownOne) {
    struct Case {
        const char* handler;
        std::string_view key;
    };
    for (const Case& c : {Case{"KitchenLockError", TextKeys::kitchenLocked}, Case{"PriceLockError", TextKeys::priceLocked}}) {
        for (const char* language : {"english", "german", "turkish"}) {
            SCOPED_TRACE(std::string(c.handler) + " " + language);
            // The box is hidden again before each call; otherwise the one shown for the previous
            // language would satisfy the check.
            rig.errorBox->setActive(false);
            rig.engine.prefs().setString(PrefKeys::language, language);
            rig.call(c.handler);
            // The expected text is read from the same catalogue the game uses, so rewording a
            // message does not break this loop. select gives an empty optional for a language
            // without a text, hence the assertion before it is dereferenced.
            const auto expected = LocalizedText::fromCatalog(rig.engine.texts(), c.key).select(language);
            ASSERT_TRUE(expected.has_value());
            EXPECT_TRUE(rig.errorBox->activeSelf());
            EXPECT_EQ(rig.errors->errorTxt->text, *expected);
        }
        rig.errorBox->setActive(false);
        // A marker text, so that any write to the label would show. For a language without a text
        // the handler must neither open the box nor change the label.
        rig.errors->errorTxt->text = "untouched";
        rig.engine.prefs().setString(PrefKeys::language, "klingon");
        rig.call(c.handler);
        EXPECT_FALSE(rig.errorBox->activeSelf()) << c.handler;
        EXPECT_EQ(rig.errors->errorTxt->text, "untouched");
    }
    rig.engine.prefs().setString(PrefKeys::language, "english");
    rig.call("KitchenLockError");
    // The loop compares catalogue text with catalogue text, so a wrong entry would pass there.
    // This literal pins one message down, and shows that the handler works again after the unknown
    // language.
    EXPECT_EQ(rig.errors->errorTxt->text, "*You need to hire a chef. \n*You need to rent the kitchen.");
}

} // namespace
} // namespace bl
