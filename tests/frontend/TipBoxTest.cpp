// The tip notice on the computer: one at a time, shown from the start of its opening animation until
// its closing ends, with the notification sound on the computer's source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/AudioManager.h"
#include "frontend/TipBox.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// Builds a small desktop with a notice, a mail window and an animator whose events tell the TipBox
// when the notice starts and ends, then steps the engine and watches the flag, the text and the
// recorded sounds. A tip sets the text at once, but the showing flag waits for the event at time 0
// of the opening state, a frame later. The event at the end of the closing state clears the flag
// and hides the notice, after which another tip is accepted.
constexpr double kFrame = 1.0 / 60;

class TipBoxTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    TipBox* tipBox = nullptr;
    GameObject* notice = nullptr;
    GameObject* mailWindow = nullptr;
    Label* text = nullptr;

    void SetUp() override {
        auto& sounds = scene.createObject("AudioManager");
        auto& player = sounds.addComponent<AudioManager>();
        player.mySource = &sounds.addComponent<AudioSource>();
        player.notification = AudioClip{"notification", 0};

        auto& desktop = scene.createObject("Desktop");
        auto& holder = scene.createObject("TipBox", &desktop);
        auto& computer = holder.addComponent<AudioSource>();
        auto& anim = holder.addComponent<Animator>();
        // Opening 0.4 s, shown 1 s, closing 0.4 s.
        anim.states = {{"Hidden", 1, true, {}},
                       {"Opening", 0.4, false, {{0, "TipisSTARTED"}}},
                       {"Shown", 1, false, {}},
                       {"Closing", 0.4, false, {{0.4, "TipisCLOSED"}}}};
        // Only the first step needs the trigger; the other three have no conditions and are taken
        // when their state has run its length.
        anim.transitions = {{"Hidden", "Opening", {{"open", AnimatorConditionKind::Trigger, 0}}},
                            {"Opening", "Shown", {}},
                            {"Shown", "Closing", {}},
                            {"Closing", "Hidden", {}}};
        tipBox = &holder.addComponent<TipBox>();
        notice = &scene.createObject("TipNotice", &desktop);
        notice->addComponent<Panel>();
        text = &scene.createObject("Text", notice).addComponent<Label>();
        // Hidden before the desktop is activated, so each test starts without a notice.
        notice->setActive(false);
        // Created after the notice and so in front of it at first: the children are TipBox 0,
        // TipNotice 1, MailWindow 2.
        mailWindow = &scene.createObject("MailWindow", &desktop);
        tipBox->tipAnim = &anim;
        tipBox->computerSource = &computer;
        tipBox->tipBoxTxt = text;
        tipBox->tipBoxOBJ = notice;
        scene.activate(sounds);
        scene.activate(desktop);
        // One frame lets the components start before a test asks for a tip.
        engine.step(kFrame);
    }

    std::vector<PlayEvent> notifications() {
        std::vector<PlayEvent> out;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == "notification") out.push_back(e);
        return out;
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 1.1 s gives 66.5, cut to 66 frames.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine.step(kFrame);
    }
};

TEST_F(TipBoxTest, ANoticeOpensOnTopWithTheNotificationSound) {
    tipBox->ShowTipBox(TipBox::tipText(12.5f));
    EXPECT_EQ(text->text, "Customer left a tip of $12.50");
    EXPECT_EQ(notice->transform().siblingIndex(), 2) << "brought in front of the mail window";
    EXPECT_FALSE(tipBox->tipIsShowing) << "the animation has not started yet";

    engine.step(kFrame);
    EXPECT_TRUE(tipBox->tipIsShowing);
    EXPECT_TRUE(notice->activeSelf());
    auto played = notifications();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].kind, PlayEvent::OneShot);
    EXPECT_FLOAT_EQ(played[0].volume, 0.6f);
    EXPECT_EQ(played[0].source, "Desktop/TipBox") << "on the computer's source";

    // The three states take 0.4 + 1 + 0.4 = 1.8 s, so 2 s leaves a margin.
    run(2.0); // opening, shown, closing
    EXPECT_FALSE(tipBox->tipIsShowing);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(TipBoxTest, ASecondTipWhileOneShowsIsNotShown) {
    tipBox->ShowTipBox(TipBox::tipText(12.5f));
    // The showing flag is still false at this point, so the refusal cannot rest on that flag
    // alone.
    tipBox->ShowTipBox(TipBox::tipText(7)); // the same frame: the first has not even opened
    run(0.5);
    tipBox->ShowTipBox(TipBox::tipText(9)); // while it shows
    // About 1.6 s after the first tip: the closing runs from about 1.4 s to 1.8 s.
    run(1.1);
    tipBox->ShowTipBox(TipBox::tipText(4)); // while it closes
    EXPECT_EQ(text->text, "Customer left a tip of $12.50");
    EXPECT_EQ(notifications().size(), 1u);

    // Brings the total to about 2.1 s, past the end of the closing.
    run(0.5); // closed: the next tip shows
    tipBox->ShowTipBox(TipBox::tipText(3));
    engine.step(kFrame);
    EXPECT_EQ(text->text, "Customer left a tip of $3.00");
    EXPECT_TRUE(tipBox->tipIsShowing);
    EXPECT_EQ(notifications().size(), 2u);
}

TEST(TipBoxText, TheAmountHasTwoDecimals) {
    EXPECT_EQ(TipBox::tipText(12.5f), "Customer left a tip of $12.50");
    // Rounded, not cut: 6.456 gives 6.46.
    EXPECT_EQ(TipBox::tipText(6.456f), "Customer left a tip of $6.46");
}

} // namespace
} // namespace bl
