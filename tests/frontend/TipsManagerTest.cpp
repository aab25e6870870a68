// The prompt under the cross-hair and the two hints for the held item, on a small fixture: a player
// whose hands and freeze the test sets, the prompt box, and the two hint objects.
#include <gtest/gtest.h>

#include <string>

#include "frontend/TipsManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/scene/Scene.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"

namespace bl {
namespace {

// Drives the prompt box and the two hand hints by setting the player's held item and freeze
// directly and stepping the engine. Fast prompts show at once; slow ones need a closed box, empty
// hands and no other slow prompt in the last 0.2 s, which showOrder marks. Closing is delayed too:
// closedOrder is set while the box plays its closing animation, and the box and its text go when
// that wait ends. The hints are worked out anew from the hands in a frame, without any call from
// the test.
constexpr double kFrame = 1.0 / 60;

class TipsTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    TipsManager* tips = nullptr;
    PlayerRaycast* ray = nullptr;
    PlayerMotorFunction* motor = nullptr;
    GameObject* box = nullptr;
    Label* text = nullptr;
    Animator* anim = nullptr;
    GameObject* rotate = nullptr;
    GameObject* throwHint = nullptr;
    GameObject* chair = nullptr;

    void SetUp() override {
        auto& player = scene.createObject("Player");
        motor = &player.addComponent<PlayerMotorFunction>();
        ray = &player.addComponent<PlayerRaycast>();
        ray->setEnabled(false); // only its hands are read here
        chair = &scene.createObject("chair1");

        auto& canvas = scene.createObject("Canvas");
        box = &scene.createObject("TipsBox", &canvas);
        box->addComponent<Panel>();
        anim = &box->addComponent<Animator>();
        text = &scene.createObject("Text", box).addComponent<Label>();
        // The box starts closed, which a slow prompt needs.
        box->setActive(false);
        rotate = &scene.createObject("RotateTips", &canvas);
        throwHint = &scene.createObject("ThrowTips", &canvas);

        auto& managers = scene.createObject("TipsManager");
        tips = &managers.addComponent<TipsManager>();
        tips->tipsObj = box;
        tips->tipsTxt = text;
        tips->tipsAnim = anim;
        tips->playerRay = ray;
        tips->rotateTips = rotate;
        tips->throwTips = throwHint;
        // Activated only after the manager's references are filled in, so its first frame already
        // finds the box, the text and the player.
        for (GameObject* o : {&player, chair, &canvas, &managers}) scene.activate(*o);
        engine.step(kFrame);
    }

    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine.step(kFrame);
    }
    // The box stays active while it closes, so this is true until the closing wait is over.
    bool shown() const { return box->activeSelf(); }
};

TEST_F(TipsTest, AFastPromptShowsAtOnceAndReplacesTheText) {
    tips->ShowTips("Press 'E' to Eat ", true);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(anim->getBool("open"));
    EXPECT_EQ(text->text, "Press 'E' to Eat ");

    // An identifier in movedItemID would make a slow prompt refuse.
    ray->movedItemID = "chair1"; // a fast prompt shows whatever the hands hold
    tips->ShowTips("I can sleep after 21:00", true);
    EXPECT_EQ(text->text, "I can sleep after 21:00");
}

TEST_F(TipsTest, OfTwoSlowPromptsInOneFrameOnlyTheFirstShows) {
    tips->ShowTips("Buy the chair", false);
    // Refused in the same frame, because the first call has already taken the turn; without that
    // the later caller would overwrite the text.
    tips->ShowTips("Buy the table", false);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text->text, "Buy the chair");
    EXPECT_TRUE(tips->showOrder);
    run(0.1);
    tips->ShowTips("Buy the table", false);
    EXPECT_EQ(text->text, "Buy the chair") << "still within the 0.2 s of the first";
    // 6 and 9 frames make 0.25 s since the first prompt, past its 0.2 s.
    run(0.15);
    EXPECT_FALSE(tips->showOrder) << "0.2 s after the first, the next slow prompt may come";
}

TEST_F(TipsTest, AtMostOneSlowPromptWaitsEvenWhenItWasNotShown) {
    ray->movedItemID = "chair1";
    // The turn is taken before the hands are looked at, so even a refused prompt blocks the next
    // one.
    tips->ShowTips("Buy the chair", false); // refused: the hands are busy, but it holds the turn
    EXPECT_FALSE(shown());
    ray->movedItemID.clear();
    run(0.1);
    // This dropped call must not start the 0.2 s again: counted from here the hold would end at
    // 0.3 s, and the call at 0.25 s below would fail.
    tips->ShowTips("Buy the table", false);
    EXPECT_FALSE(shown()) << "a second slow prompt within 0.2 s of the first is dropped";
    run(0.15);
    tips->ShowTips("Buy the table", false);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text->text, "Buy the table");
}

TEST_F(TipsTest, ASlowPromptNeedsAClosedBoxAndEmptyHands) {
    struct Case {
        const char* what;
        bool boxUp;
        const char* held;
        bool showsIt;
    };
    const Case cases[] = {
        {"nothing up, nothing held", false, "", true},
        {"another prompt is up", true, "", false},
        {"the hands hold a tool", false, "broom", false},
        {"an item is being placed", false, "chair1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set directly, not through the manager, so that each row starts from its own state
        // whatever the row before left behind.
        box->setActive(c.boxUp);
        text->text = c.boxUp ? "Open Cafe" : "";
        ray->movedItemID = c.held;
        tips->ShowTips("Buy the table", false);
        // The text tells whether the prompt was taken; the box alone cannot, as one row has it up
        // from the start.
        EXPECT_EQ(text->text == "Buy the table", c.showsIt) << text->text;
        EXPECT_EQ(shown(), c.boxUp || c.showsIt);
        // Without this wait the next row would be refused for the hold and not for the reason it
        // names.
        run(0.25); // let the slow prompt's hold run out
        EXPECT_FALSE(tips->showOrder);
    }
}

TEST_F(TipsTest, ClosingHidesTheBoxAfterItsAnimation) {
    tips->ShowTips("Open Cafe", true);
    engine.step(kFrame);
    tips->CloseTips();
    EXPECT_FALSE(anim->getBool("open")) << "the closing animation starts at once";
    EXPECT_TRUE(tips->closedOrder);
    // The box is still up after 0.3 s and gone after 0.4 s, so the closing wait ends between the
    // two.
    run(0.3);
    // If this call started the wait anew, the box would still be up at the check 0.1 s later.
    tips->CloseTips(); // a second request while closing changes nothing
    EXPECT_TRUE(shown());
    EXPECT_EQ(text->text, "Open Cafe");
    run(0.1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(tips->closedOrder);

    tips->CloseTips(); // nothing is up: nothing to close
    EXPECT_FALSE(tips->closedOrder);

    // The request ignored while closing left nothing behind to hide the next prompt.
    tips->ShowTips("Open Cafe", true);
    // Longer than the closing wait, so a request left over from before would have hidden the box
    // by now.
    run(0.4);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text->text, "Open Cafe");
}

TEST_F(TipsTest, TheRotateAndThrowHintsFollowTheHands) {
    struct Case {
        const char* what;
        bool frozen;
        const char* held;
        bool holdsObject;
        bool rotateShows, throwShows;
    };
    // Both hints need an object in the hands and a player who is not frozen. An identifier longer
    // than one letter that is not one of the tools means placing, which shows the rotate hint; a
    // tool, a one-letter identifier or none shows the throw hint. The two are never up together.
    const Case cases[] = {
        {"empty hands", false, "", false, false, false},
        {"carrying an item (not placing)", false, "", true, false, true},
        {"holding the bat", false, "baseballbat", true, false, true},
        {"holding the sell gun", false, "sellgun", true, false, true},
        {"holding the thermometer", false, "temp", true, false, true},
        {"holding the broom", false, "broom", true, false, true},
        {"a one-letter identifier counts as none", false, "x", true, false, true},
        {"placing an ordinary item (a chair)", false, "chair1", true, true, false},
        {"frozen while placing", true, "chair1", true, false, false},
        {"frozen while carrying", true, "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Start each case from the opposite of what it expects, so that the frame must change it.
        rotate->setActive(!c.rotateShows);
        throwHint->setActive(!c.throwShows);
        motor->freezed = c.frozen;
        ray->movedItemID = c.held;
        // The chair stands in for whatever is held; the rows differ only in whether there is an
        // object.
        ray->_item = c.holdsObject ? chair : nullptr;
        // A single frame must be enough for the hints to follow.
        engine.step(kFrame);
        EXPECT_EQ(rotate->activeSelf(), c.rotateShows);
        EXPECT_EQ(throwHint->activeSelf(), c.throwShows);
    }
}

} // namespace
} // namespace bl
