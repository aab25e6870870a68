// The staff window: the chef and the bodyguard are hired for 799 each, for good, and come back
// hired after a reload.
#include <gtest/gtest.h>

#include <string>

#include "core/Ledger.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "desktop/WorkersPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/TestAssets.h"

namespace bl {
namespace {

// Length of one simulated frame in seconds, at 60 frames a second.
constexpr double kFrame = 1.0 / 60;

// The window as the game scene holds it: active when the scene is made, with the two hidden
// characters elsewhere in the world.
struct StaffWindow {
    Engine engine{test::withAssets()};
    Scene& scene = engine.emptyScene();
    GameObject* window = nullptr;
    WorkersPanel* panel = nullptr;
    GameObject* chef = nullptr;
    GameObject* bodyguard = nullptr;

    // The saved money and hire flags are written and the panel's references set before anything is
    // activated, so the first step already finds them. A test therefore sees the window as it
    // stands one frame after loading.
    explicit StaffWindow(float money, int chefFlag = 0, int guardFlag = 0) {
        engine.prefs().setFloat(PrefKeys::money, money);
        engine.prefs().setInt(PrefKeys::buychef, chefFlag);
        engine.prefs().setInt(PrefKeys::buybodyguard, guardFlag);
        chef = &scene.createObject("Chef");
        bodyguard = &scene.createObject("Bodyguard");
        // Both characters start hidden, and the tests rely on activate() below leaving this flag
        // down: a person seen active later was made so by the panel.
        chef->setActive(false);
        bodyguard->setActive(false);
        window = &scene.createObject("workersPanel");
        panel = &window->addComponent<WorkersPanel>();
        panel->moneyTxt = &scene.createObject("Money", window).addComponent<Label>();
        panel->buyChefButton = &scene.createObject("BuyChef", window).addComponent<Button>();
        panel->buybodyguardButton = &scene.createObject("BuyGuard", window).addComponent<Button>();
        panel->chef = chef;
        panel->bodyguard = bodyguard;
        scene.activate(*chef);
        scene.activate(*bodyguard);
        scene.activate(*window);
        engine.step(kFrame);
    }
    // Money::of takes a non-const engine, hence the cast; the call only reads.
    float money() const { return Money::of(const_cast<Engine&>(engine)).read(); }
};

TEST(StaffWindow, HiringNeedsTheWholeWageAndTakesItAsStaffPay) {
    struct Case {
        float money;
        bool hired;
        float left;
    };
    // The wage is tested at its edge: 798.99 is a cent short and leaves all untouched, 799 is just
    // enough and leaves 0, 1000 leaves 201.
    const Case cases[] = {{798.99f, false, 798.99f}, {799, true, 0}, {1000, true, 201}, {0, false, 0}};
    for (const Case& c : cases) {
        for (bool guard : {false, true}) {
            SCOPED_TRACE(std::to_string(c.money) + (guard ? " bodyguard" : " chef"));
            // A fresh window for each person and sum, so that no earlier hire, flag or ledger
            // entry carries over.
            StaffWindow w(c.money);
            if (guard) w.panel->BUTTON_BODYGUARDBUY();
            else w.panel->BUTTON_CHEFBUY();
            GameObject* person = guard ? w.bodyguard : w.chef;
            GameObject* other = guard ? w.chef : w.bodyguard;
            Button* button = guard ? w.panel->buybodyguardButton.get() : w.panel->buyChefButton.get();
            const std::string_view key = guard ? PrefKeys::buybodyguard : PrefKeys::buychef;
            EXPECT_FLOAT_EQ(w.money(), c.left);
            EXPECT_EQ(person->activeSelf(), c.hired);
            EXPECT_FALSE(other->activeSelf());
            EXPECT_EQ(button->clickable, !c.hired);
            // Hiring saves 50 under the person's key; a refused hire leaves the 0 written by the
            // constructor.
            EXPECT_EQ(w.engine.prefs().getInt(key), c.hired ? 50 : 0);
            const auto& entries = w.engine.service<Ledger>().entries();
            // Stops here on a wrong count, since the first entry is read next.
            ASSERT_EQ(entries.size(), c.hired ? 1u : 0u);
            if (c.hired) {
                EXPECT_EQ(entries[0].reason, MoneyReason::Staff);
                EXPECT_DOUBLE_EQ(entries[0].amount, -799);
            }
        }
    }
}

TEST(StaffWindow, AChefIsHiredOnceEvenIfTheHandlerRunsAgain) {
    StaffWindow w(2000);
    w.panel->BUTTON_CHEFBUY();
    // After the first hire 1201 is left, enough for a second wage, so only the hired state can
    // refuse this call. It calls the handler directly, past the button's clickable flag.
    w.panel->BUTTON_CHEFBUY();
    EXPECT_FLOAT_EQ(w.money(), 2000 - 799);
}

TEST(StaffWindow, ARestartRestoresTheHiredStaffAndHidesTheWindow) {
    struct Case {
        int chef, guard;
    };
    // A flag counts as hired only above 5: 50 restores the person, while 5 is the highest value
    // that still leaves them for hire.
    for (const Case c : {Case{50, 0}, Case{0, 50}, Case{50, 50}, Case{5, 5}}) {
        SCOPED_TRACE(std::to_string(c.chef) + "/" + std::to_string(c.guard));
        StaffWindow w(100, c.chef, c.guard);
        EXPECT_FALSE(w.window->activeSelf());
        EXPECT_EQ(w.chef->activeSelf(), c.chef > 5);
        EXPECT_EQ(w.bodyguard->activeSelf(), c.guard > 5);
        EXPECT_EQ(w.panel->buyChefButton->clickable, c.chef <= 5);
        EXPECT_EQ(w.panel->buybodyguardButton->clickable, c.guard <= 5);
    }
}

TEST(StaffWindow, TheMoneyLabelShowsTwoDecimals) {
    StaffWindow w(1234.5f);
    // The window is opened explicitly and given a frame before its label is read.
    w.window->setActive(true);
    w.engine.step(kFrame);
    EXPECT_EQ(w.panel->moneyTxt->text, "1234.50");
}

} // namespace
} // namespace bl
