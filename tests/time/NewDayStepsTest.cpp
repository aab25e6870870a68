/*
 * Plays one whole night on an engine without assets and checks which new-day steps ran, in what
 * order and at what time. Recorders are put into the named slots of the step lists before the
 * night begins, then Sleep() is called and the frames are stepped. Each recorder notes the day,
 * the game time and the engine time, and the notes are compared at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveSequence.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "time/NewDaySteps.h"
#include "time/SleepManager.h"
#include "time/TimeRules.h"
#include "time/TimerManager.h"

namespace bl::test {
namespace {

struct Seen {
    std::string step;
    int day;
    float gameTime;
    double at;
};

// The night runs the new-day list where its own steps leave off: the morning steps after the day
// went up, the awake steps (with the save among them) once the player is awake, each in list order.
TEST(NewDaySteps, TheNightRunsTheMorningThenTheAwakeStepsInTheListsOrder) {
    Engine engine(EngineConfig{});
    registerTimeRules(engine);
    std::vector<Seen> seen;
    auto record = [&](const char* step) {
        // Accepts any arguments, so one recorder fits slots of different signatures. The name is
        // captured by value because it is a parameter of the outer lambda, which has returned by
        // the time the step runs.
        return [&seen, &engine, step](auto&&...) {
            const TimerManager* clock = TimerManager::Instance;
            seen.push_back({step, clock->day, clock->game_Time, engine.time().time});
        };
    };
    NewDaySteps& steps = engine.service<NewDaySteps>();
    // A fill that fails must end the test here, or its step would just be absent from the record.
    ASSERT_TRUE(steps.morning.fill("day temperature", record("temperature")));
    ASSERT_TRUE(steps.morning.fill("litter", record("litter")));
    ASSERT_TRUE(steps.awake.fill("bills", record("bills")));
    ASSERT_TRUE(steps.awake.fill("customers' wander", record("wander")));
    // The save sits in a sequence of its own, yet it is expected between the bills and the wander.
    ASSERT_TRUE(engine.service<SaveSequence>().save.fill("items", record("save")));

    Scene& scene = engine.emptyScene();
    auto& managers = scene.createObject("Managers");
    auto& clock = scene.createObject("TimerManager", &managers).addComponent<TimerManager>();
    clock.game_Time = 22.0f;
    clock.day = 4;
    auto& sleep = scene.createObject("SleepManager", &managers).addComponent<SleepManager>();
    scene.activate(managers);
    engine.step(1.0 / 60);

    sleep.Sleep();
    for (int i = 0; i < 60 * 7; ++i) engine.step(1.0 / 60);

    ASSERT_EQ(seen.size(), 5u);
    const char* order[] = {"temperature", "litter", "bills", "save", "wander"};
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].step, order[i]);
    for (const Seen& s : seen) EXPECT_EQ(s.day, 5) << s.step << ": after the day went up";
    EXPECT_GT(seen[0].gameTime, 21.9f) << "the temperature comes before the morning time";
    EXPECT_GE(seen[1].gameTime, 8.0f) << "litter after it";
    EXPECT_LE(seen[1].gameTime, 8.46f);
    EXPECT_NEAR(seen[0].at, seen[1].at, 1e-9) << "the morning steps run in one go";
    EXPECT_NEAR(seen[2].at - seen[0].at, 0.6, 0.05) << "the player wakes 0.6 s after the morning";
}

} // namespace
} // namespace bl::test
