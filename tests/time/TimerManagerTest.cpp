// The game clock: display, advance and minute roll-over each frame, pausing, and the police's
// announced inspection.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/PrefKeys.h"
#include "desktop/DesktopComponents.h"
#include "desktop/DesktopRules.h"
#include "desktop/Mail.h"
#include "desktop/MailManager.h"
#include "tests/support/TestAssets.h"
#include "platform/audio/AudioBackend.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "time/TimerManager.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

using test::withAssets;

// The whole part is the hour and the hundredths are the minutes, so 9.05 is five past nine. The
// float nearest to 13.40 lies slightly below it, and simply cutting off its digits would show
// 13:39; the row for 13:40 guards against that.
TEST(Clock, DisplayFormat) {
    struct Row {
        float time;
        const char* shown;
    };
    const Row rows[] = {{9.05f, "09:05"}, {13.40f, "13:40"}, {0.0f, "00:00"}, {23.59f, "23:59"},
                        {10.0f, "10:00"}, {9.5849f, "09:58"}, {0.07f, "00:07"}};
    for (const Row& r : rows) EXPECT_EQ(TimerManager::display(r.time), r.shown) << r.time;
}

// A float widened to double keeps its rounding error, so times that look alike go different ways:
// 1.59f is about 1.59000003 and turns to 2.0, while 2.59f is a little under 2.59 and stays for
// another frame. Comparing in float instead would change these rows.
TEST(Clock, RollOverComparesTheWidenedFloatWithTheDecimalLastMinute) {
    struct Row {
        float before;
        float after;
        const char* why;
    };
    const Row rows[] = {
        {9.595f, 10.0f, "past .59 goes to the next hour"},
        {9.59001f, 10.0f, "just past .59"},
        {12.31f, 12.31f, "an ordinary minute stays"},
        {23.595f, 0.0f, "past 23.59 wraps to midnight"},
        {23.5f, 23.5f, "23:50 stays"},
        // The floats nearest to H.59: below the decimal value for 0, 2 and 3, above it for 1, 9 and 23.
        {0.59f, 0.59f, "float 0.59 lies below 0.59"},
        {2.59f, 2.59f, "float 2.59 lies below 2.59"},
        {3.59f, 3.59f, "float 3.59 lies below 3.59"},
        {1.59f, 2.0f, "float 1.59 lies above 1.59"},
        {9.59f, 10.0f, "float 9.59 lies above 9.59"},
        {23.59f, 0.0f, "float 23.59 lies above 23.59"},
        {10.0f, 10.0f, "a full hour stays"},
        {24.3f, 0.0f, "a frame that jumps past the day's end also wraps"},
    };
    // The comparison is exact on purpose: a turned hour is a whole number, and an unturned time
    // comes back unchanged.
    for (const Row& r : rows) EXPECT_EQ(TimerManager::rollOver(r.before), r.after) << r.before << ": " << r.why;
}

// A clock and its label on one object, without assets. The tests set game_Time and gameUpperX
// directly and then step the frames by hand.
class ClockTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    TimerManager* clock = nullptr;
    Label* label = nullptr;

    void SetUp() override {
        auto& o = scene.createObject("TimerManager");
        label = &o.addComponent<Label>();
        clock = &o.addComponent<TimerManager>();
        clock->timeTxt = label;
        scene.activate(o);
    }
};

TEST_F(ClockTest, PastTheLastMinuteTheHourTurnsInTheSameFrame) {
    clock->game_Time = 9.58f;
    // The speed is per second, so dividing by the frame length gives the step per frame: 9.58 +
    // 0.015 = 9.595, which is past 9.59 and becomes 10.0.
    clock->gameUpperX = 0.015f / static_cast<float>(kFrame); // one frame adds .015
    engine.step(kFrame);
    EXPECT_EQ(clock->game_Time, 10.0f);
    EXPECT_EQ(label->text, "09:58") << "the display shows the value before the frame's advance";
    // With the speed at zero the next frame only refreshes the display, which then shows the
    // turned hour.
    clock->gameUpperX = 0;
    engine.step(kFrame);
    EXPECT_EQ(label->text, "10:00");
}

TEST_F(ClockTest, MidnightWrapsAndKeepsTheDay) {
    clock->game_Time = 23.59f;
    clock->day = 7;
    // One frame brings 23.59 to 23.591, past the last minute of the day.
    clock->gameUpperX = 0.001f / static_cast<float>(kFrame);
    engine.step(kFrame);
    EXPECT_EQ(clock->game_Time, 0.0f);
    // Passing midnight resets the time alone; the day number does not go up here.
    EXPECT_EQ(clock->day, 7);
    engine.step(kFrame);
    EXPECT_EQ(label->text, "00:00");
}

TEST_F(ClockTest, MinutesNeverShowPast59AndTimeOnlyMovesOn) {
    clock->game_Time = 8.0f;
    clock->gameUpperX = 0.6f; // a hundredth of an hour-digit per frame: one minute a frame
    std::string last = "08:00";
    for (int frame = 0; frame < 300; ++frame) {
        engine.step(kFrame);
        const std::string& shown = label->text;
        ASSERT_EQ(shown.size(), 5u) << shown;
        EXPECT_LE(std::stoi(shown.substr(3, 2)), 59) << shown;
        // Comparing the strings is comparing the times, since both parts always have two digits
        // and the run ends long before midnight.
        EXPECT_GE(shown, last) << "frame " << frame;
        last = shown;
    }
    // Sixty frames to the hour (give or take the float's rounding at .59): five hours in 300 frames.
    EXPECT_GE(clock->game_Time, 12.5f);
    // An hour takes 59 or 60 frames, depending on which side of .59 its float falls. Five hours
    // thus take 295 to 300 frames, which leaves the clock at 13.05 at the most.
    EXPECT_LE(clock->game_Time, 13.1f);
}

TEST_F(ClockTest, RunsAtGameUpperXPerSecond) {
    clock->game_Time = 9.0f;
    clock->gameUpperX = 0.01f;
    for (int i = 0; i < 60; ++i) engine.step(kFrame);
    // Sixty small additions to a float pick up rounding errors, so the sum is compared with a
    // tolerance well below one minute.
    EXPECT_NEAR(clock->game_Time, 9.01f, 1e-4) << "one game minute per second";
}

TEST_F(ClockTest, StandsStillWhilePaused) {
    clock->game_Time = 14.3f;
    clock->gameUpperX = 1.0f;
    engine.time().timeScale = 0;
    for (int i = 0; i < 120; ++i) engine.step(kFrame);
    // Exact equality holds because a frame adds nothing at a time scale of zero. The label is
    // still written, as it shows the time set just before the pause.
    EXPECT_EQ(clock->game_Time, 14.3f);
    EXPECT_EQ(label->text, "14:30");
    engine.time().timeScale = 1;
    engine.step(kFrame);
    EXPECT_GT(clock->game_Time, 14.3f);
}

TEST_F(ClockTest, TheRaidHourIsAlways13To17) {
    std::set<int> seen;
    // The seeds are fixed, so each run draws the same hours, and 400 draws are plenty to meet each
    // of the five.
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        engine.random().reseed(seed);
        // Cleared before each draw, so that the check below proves this very call set it.
        clock->_policeRaidToday = false;
        clock->PoliceRaidOnToday();
        EXPECT_TRUE(clock->_policeRaidToday);
        EXPECT_GE(clock->_raidTime, 13) << "seed " << seed;
        EXPECT_LE(clock->_raidTime, 17) << "seed " << seed;
        seen.insert(clock->_raidTime);
    }
    EXPECT_EQ(seen, (std::set<int>{13, 14, 15, 16, 17})) << "both ends are drawn";
}

// The clock with a mail inbox, on the game's own text files and mail template.
class PoliceMailTest : public ::testing::Test {
protected:
    // This fixture needs the game's assets, unlike ClockTest, because both the mail's text and its
    // template come from them.
    Engine engine{withAssets()};
    Scene& scene = engine.emptyScene();
    TimerManager* clock = nullptr;
    GameObject* list = nullptr;

    void SetUp() override {
        registerDesktopComponents(engine.registry());
        registerDesktopRules(engine); // the mail reaches the inbox through the message port
        auto& managers = scene.createObject("Managers");
        clock = &scene.createObject("TimerManager", &managers).addComponent<TimerManager>();
        auto& inbox = scene.createObject("MailManager", &managers).addComponent<MailManager>();
        inbox.mail = &engine.templates().get("mail");
        list = &scene.createObject("List");
        inbox.messageSpawnParent = list;
        scene.activate(managers);
        scene.activate(*list);
    }

    // Reads the entries from the list's children in their order and skips a child without a Mail.
    // The pointers stay with the scene and are not the caller's to delete.
    std::vector<Mail*> mails() const {
        std::vector<Mail*> out;
        for (Transform* child : list->transform().children())
            if (auto* m = child->gameObject().getComponent<Mail>()) out.push_back(m);
        return out;
    }
};

TEST_F(PoliceMailTest, TheMailIsInTheStoredLanguage) {
    struct Row {
        const char* code;
        const char* sender;
        const char* content;
    };
    const Row rows[] = {
        {"english", "Police_Department", "Today, our department will perform a routine inspection to your workplace."},
        {"german", "@Polizeibehörde", "Heute führt unsere Behörde eine routinemäßige Kontrolle an Ihrem Arbeitsplatz durch."},
    };
    for (const Row& r : rows) {
        engine.prefs().setString(PrefKeys::language, r.code);
        clock->PoliceRaidOnToday();
        // The mail is looked for only after a frame has passed, not straight after the call.
        engine.step(kFrame);
        ASSERT_FALSE(mails().empty()) << r.code;
        // New mail stands at the top of the list, so in the second round the front entry is the
        // German one although the English one is still there.
        Mail* newest = mails().front();
        EXPECT_EQ(newest->sendedName, r.sender);
        EXPECT_EQ(newest->content, r.content);
        // Stops the test before the next line would read through a null label.
        ASSERT_NE(newest->sendedNameTxt, nullptr);
        EXPECT_EQ(newest->sendedNameTxt->text, r.sender) << "the entry shows its strings";
    }
    // One entry per call: the second mail joins the first and does not replace it.
    EXPECT_EQ(mails().size(), 2u);
}

TEST_F(PoliceMailTest, AnUnknownLanguageSendsNoMailButTheInspectionStands) {
    engine.prefs().setString(PrefKeys::language, "klingon");
    clock->PoliceRaidOnToday();
    engine.step(kFrame);
    EXPECT_TRUE(mails().empty());
    // The flag and the hour do not depend on the mail, so the inspection is set even when no text
    // is found for the language.
    EXPECT_TRUE(clock->_policeRaidToday);
    EXPECT_GE(clock->_raidTime, 13);
    EXPECT_LE(clock->_raidTime, 17);
}

} // namespace
} // namespace bl
