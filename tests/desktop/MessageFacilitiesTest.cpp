// The error box, the warning banner, the order messages and the desktop's small pointer and key helpers.
#include <gtest/gtest.h>

#include <string>

#include "customers/Civil.h"
#include "desktop/ButtonHoverForCursor.h"
#include "desktop/ContentEvent.h"
#include "desktop/ErrorPanel.h"
#include "desktop/HotkeyToggle.h"
#include "desktop/Message.h"
#include "desktop/RotateBar.h"
#include "desktop/WarningPanel.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/UIPointer.h"
#include "player/CursorManager.h"
#include "tests/desktop/DesktopRig.h"

namespace bl {
namespace {

using test::DesktopRig;

// Exercises the desktop's message outlets and small input helpers on a shared rig that supplies
// the windows, the error box and the order list. Time passes by stepping the engine in frames of a
// sixtieth of a second, which the banner and the turning icon depend on. Singletons such as
// ErrorManager and WarningPanel are reached through Instance, so their objects have to be active
// before a test calls them.
constexpr double kFrame = 1.0 / 60;

class MessageFacilitiesTest : public ::testing::Test {
protected:
    DesktopRig rig;

    // Steps whole frames until the time is used up. The small slack absorbs rounding in the
    // running sum, so that run(0.5) takes 30 frames and not 31.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) rig.engine.step(kFrame);
    }
    // Returns the entries in list order, which puts the newest at the front and the first order at
    // the back.
    std::vector<Message*> orders() const {
        std::vector<Message*> out;
        for (Transform* child : rig.messages->messageSpawnParent->transform().children())
            out.push_back(child->gameObject().getComponent<Message>());
        return out;
    }
};

TEST_F(MessageFacilitiesTest, ASecondErrorReplacesTheTextOfTheOpenBox) {
    EXPECT_EQ(ErrorManager::Instance, rig.errors);
    rig.window("mailPanel").setActive(true);
    // Puts another window in front, so the error box really has to move to come out last.
    rig.window("mailPanel").transform().setAsLastSibling();
    ErrorManager::Instance->GENERATE_ERROR("first");
    EXPECT_TRUE(rig.errorBox->activeSelf());
    EXPECT_TRUE(DesktopRig::isLast(*rig.errorBox)) << "the box comes to the front";
    rig.call("KitchenOpen"); // a window opened over the box
    ErrorManager::Instance->GENERATE_ERROR("second");
    EXPECT_EQ(rig.errors->errorTxt->text, "second");
    EXPECT_TRUE(DesktopRig::isLast(*rig.errorBox));
    // The second error sounds as well, although the box was already open.
    EXPECT_EQ(rig.played("errorSfx", 0.5f), 2);
}

TEST_F(MessageFacilitiesTest, TheBoxsCloseButtonHidesItWithAClick) {
    // The button lives inside the box it closes, and is told which object to hide through
    // errorPanel.
    auto& close = rig.scene.createObject("Close", rig.errorBox).addComponent<ErrorPanel>();
    close.errorPanel = rig.errorBox;
    rig.scene.activate(close.gameObject());
    ErrorManager::Instance->GENERATE_ERROR("oops");
    close.CloseButton();
    EXPECT_FALSE(rig.errorBox->activeSelf());
    EXPECT_EQ(rig.played("buttonClick", 0.3f), 1);
}

// The checks fall at 0, 1.0, 3.4 and 3.6 seconds. A warning that restarted the time at 1.0 would
// keep the banner up until 4.5 and fail the last one.
TEST_F(MessageFacilitiesTest, AWarningShowsForThreeAndAHalfSecondsAndDropsOnesThatComeMeanwhile) {
    auto& banner = rig.scene.createObject("Banner");
    auto& anim = banner.addComponent<Animator>();
    auto& text = rig.scene.createObject("Text", &banner).addComponent<Label>();
    // The banner starts hidden, so the warning itself has to bring it up.
    banner.setActive(false);
    auto& o = rig.scene.createObject("WarningPanel");
    auto& warnings = o.addComponent<WarningPanel>();
    warnings.warningTxt = &text;
    warnings.anim = &anim;
    rig.scene.activate(banner);
    rig.scene.activate(o);
    ASSERT_EQ(WarningPanel::Instance, &warnings);

    WarningPanel::Instance->GenerateWarning("too hot");
    EXPECT_TRUE(warnings._warning);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_TRUE(anim.getBool("open"));
    EXPECT_EQ(text.text, "too hot");
    run(1.0);
    // Arrives while _warning is still set, and is thrown away instead of being queued.
    WarningPanel::Instance->GenerateWarning("dropped");
    EXPECT_EQ(text.text, "too hot");
    run(2.4);
    EXPECT_TRUE(warnings._warning) << "not extended, not cut short: still showing at 3.4 s";
    run(0.2);
    EXPECT_FALSE(warnings._warning);
    EXPECT_FALSE(anim.getBool("open"));
    EXPECT_FALSE(banner.activeSelf());

    // With the first banner gone, a new warning is accepted again and replaces the old text.
    WarningPanel::Instance->GenerateWarning("third");
    EXPECT_EQ(text.text, "third");
    EXPECT_TRUE(banner.activeSelf());
}

TEST_F(MessageFacilitiesTest, OrderMessagesListNewestFirstWithThePictureOfTheItem) {
    struct Case {
        const char* item;
        const char* picture; // as the message template names them; "" for none
    };
    // The item names and picture names differ for cola and waterbootle. Matching is exact, so Cola
    // with a capital gets no picture, like an unknown or empty item.
    const Case cases[] = {{"chocolate", "chocolate"}, {"cola", "coke"},     {"energy", "energy"},
                          {"waterbootle", "water"},   {"hotdog", "hotdog"}, {"hamburger", "hamburger"},
                          {"pizza", ""},              {"Cola", ""},         {"", ""}};
    rig.call("MessageOpen");
    for (const Case& c : cases) {
        rig.messages->GenerateMessage("Table 3", std::string("wants ") + c.item, c.item, nullptr);
        rig.engine.step(kFrame);
        // Taken anew after each order, since the newest entry always goes to the front.
        Message* newest = orders().front();
        SCOPED_TRACE(c.item);
        EXPECT_EQ(newest->selectedSprite, c.picture);
        EXPECT_EQ(newest->_img->sprite, c.picture);
        EXPECT_EQ(newest->computerNameTxt->text, "Table 3");
        EXPECT_EQ(newest->messageTxt->text, std::string("wants ") + c.item);
        EXPECT_FALSE(newest->line->activeSelf());
    }
    // Orders without a picture are listed too, so all nine are there.
    EXPECT_EQ(orders().size(), std::size(cases));
    EXPECT_EQ(orders().back()->message, "wants chocolate") << "the first order is now the last entry";
    EXPECT_TRUE(rig.messages->notification->activeSelf());
    // Each order sounds once, even though the message window is open all along.
    EXPECT_EQ(rig.played("notification", 1.0f), static_cast<int>(std::size(cases)));
}

// An order's entry is handed back to the caller, who can strike it through later without searching
// the list.
TEST_F(MessageFacilitiesTest, TheCustomerKeepsItsEntryAndLineOnStrikesItThrough) {
    auto& customer = rig.scene.createObject("Civil").addComponent<Civil>();
    rig.scene.activate(customer.gameObject());
    customer.myMessage = rig.messages->GenerateMessage("Table 1", "a cola", "cola", &customer.gameObject());
    // Goes in ahead of Table 1, so orders().front() below is a different entry from the
    // customer's.
    rig.messages->GenerateMessage("Table 2", "a hotdog", "hotdog", nullptr);
    ASSERT_NE(customer.myMessage, nullptr);
    EXPECT_EQ(customer.myMessage->computerName, "Table 1");
    EXPECT_EQ(customer.myMessage->customer, &customer.gameObject()) << "the entry names who ordered";
    customer.myMessage->LineOn();
    EXPECT_TRUE(customer.myMessage->line->activeSelf());
    EXPECT_FALSE(orders().front()->line->activeSelf()) << "only the customer's own entry";
    EXPECT_EQ(orders().size(), 2u) << "a settled order stays listed";
}

// Thirty frames at 90 degrees a second add 45 to the starting 10, which gives 55.
TEST_F(MessageFacilitiesTest, RotateBarTurnsAboutItsOwnZAxis) {
    auto& o = rig.scene.createObject("LoadingIcon");
    o.transform().setLocalEulerAngles({0, 0, 10});
    o.addComponent<RotateBar>().speed = 90;
    rig.scene.activate(o);
    run(0.5);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 55, 0.01);
    EXPECT_NEAR(o.transform().localEulerAngles().x, 0, 0.01);
    EXPECT_EQ(RotateBar{}.speed, 3) << "three degrees a second unless the scene says otherwise";
}

TEST_F(MessageFacilitiesTest, TheHKeyHidesAndShowsItsObject) {
    auto& target = rig.scene.createObject("Help");
    auto& o = rig.scene.createObject("Hotkey");
    auto& toggle = o.addComponent<HotkeyToggle>();
    toggle._go = &target;
    rig.scene.activate(target);
    rig.scene.activate(o);
    rig.engine.step(kFrame);
    EXPECT_TRUE(target.activeSelf()) << "nothing changes without the key";
    // The object starts out shown, so three presses give hidden, shown, hidden, and _enabled must
    // keep in step.
    for (bool shown : {false, true, false}) {
        rig.engine.input().pressOnce("h");
        rig.engine.step(kFrame);
        rig.engine.step(kFrame); // held no longer: one press flips once
        EXPECT_EQ(target.activeSelf(), shown);
        EXPECT_EQ(toggle._enabled, shown);
    }
}

TEST_F(MessageFacilitiesTest, PointerHelpersFollowThePointer) {
    auto& cursors = rig.scene.createObject("CursorManager").addComponent<CursorManager>();
    // The cursor manager is active before the pointer moves, as the hover helper's result is
    // judged by its two pictures.
    rig.scene.activate(cursors.gameObject());
    auto& icon = rig.scene.createObject("Icon", rig.desktop);
    icon.addComponent<Button>();
    icon.addComponent<ButtonHoverForCursor>();
    auto& anim = icon.addComponent<Animator>();
    // Both helpers sit on the same icon, so one enter or leave has to reach the cursor and the
    // animator alike.
    icon.addComponent<ContentEvent>().anim = &anim;
    rig.scene.activate(icon);
    rig.engine.step(kFrame);

    UIPointer::enter(icon);
    EXPECT_EQ(rig.engine.cursor().picture(), cursors.cursor2);
    EXPECT_TRUE(anim.getBool("open"));
    UIPointer::leave(icon);
    EXPECT_EQ(rig.engine.cursor().picture(), cursors.cursor1);
    EXPECT_FALSE(anim.getBool("open"));
}

} // namespace
} // namespace bl
