// Delayed calls by name and timed routines, under time scale and deactivation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {

// Records what ran and in what order. Its plain methods are called by name through invoke, and its
// coroutines are handed to startRoutine.
class Timed : public Component {
    BL_COMPONENT(Timed)
public:
    std::vector<std::string> log;
    // The frame number shows which step made the call: "hello@3" means the third.
    void Hello() { log.push_back("hello@" + std::to_string(engine().time().frameCount)); }
    void Second() { log.push_back("second"); }
    void First() { log.push_back("first"); }
    void SelfDestruct() { scene().destroy(gameObject()); }

    // The body runs up to its first wait inside startRoutine, so "begin" is logged before any
    // frame is stepped.
    Routine steps(double seconds) {
        log.push_back("begin");
        co_await waitSeconds(seconds);
        log.push_back("after-wait");
        co_await nextFrame();
        log.push_back("next-frame");
    }
    Routine realSteps(double seconds) {
        co_await waitRealSeconds(seconds);
        log.push_back("real");
    }
    // Ticks once when started and once per frame after that, so the log size is one more than the
    // number of frames it ran.
    Routine forever() {
        for (;;) {
            log.push_back("tick");
            co_await nextFrame();
        }
    }
    // The co_return makes this a coroutine although it never waits.
    Routine immediate() {
        log.push_back("done at once");
        co_return;
    }
};
BL_DEFINE_TYPE(Timed)
void Timed::describe(TypeBuilder<Timed>& t) {
    // The string given here is the name invoke looks up; a name that isn't listed is refused.
    t.operation("Hello", &Timed::Hello);
    t.operation("First", &Timed::First);
    t.operation("Second", &Timed::Second);
    t.operation("SelfDestruct", &Timed::SelfDestruct);
}

struct SchedulerTest : ::testing::Test {
    // Member order matters: the scene comes from the engine, and make() uses the scene.
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    Timed& t = make();

    Timed& make() {
        auto& o = scene.createObject("timed");
        auto& c = o.addComponent<Timed>();
        scene.activate(o);
        return c;
    }
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
};

TEST_F(SchedulerTest, DelayedCallRunsOnceAfterItsDelay) {
    t.invoke("Hello", 0.25);
    EXPECT_TRUE(t.isInvoking("Hello"));
    // Two frames reach 0.2, short of 0.25; the third reaches 0.3 and makes the call.
    frames(2);
    EXPECT_TRUE(t.log.empty());
    frames(1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"hello@3"}));
    EXPECT_FALSE(t.isInvoking("Hello"));
    frames(5);
    EXPECT_EQ(t.log.size(), 1u);
}

TEST_F(SchedulerTest, ZeroDelayRunsNoEarlierThanTheNextFrame) {
    frames(1);
    // Already due, yet invoke doesn't run it on the spot; it waits for the second step.
    t.invoke("Hello", 0);
    EXPECT_TRUE(t.log.empty());
    frames(1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"hello@2"}));
}

TEST_F(SchedulerTest, CallsDueInTheSameFrameRunByDueTimeThenScheduleOrder) {
    // All three fall due within one 0.1 frame. First goes ahead with 0.01, and the two at 0.05
    // keep the order in which they were scheduled.
    t.invoke("Second", 0.05);
    t.invoke("First", 0.01);
    t.invoke("Hello", 0.05);
    frames(1);
    ASSERT_EQ(t.log.size(), 3u);
    EXPECT_EQ(t.log[0], "first");
    EXPECT_EQ(t.log[1], "second");
    EXPECT_EQ(t.log[2].substr(0, 5), "hello");
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsDelayedCallsAndTimedWaitsButNotFrameWaits) {
    // With scaled time standing still, 20 frames bring neither 0.05 deadline closer.
    engine.time().timeScale = 0;
    t.invoke("Hello", 0.05);
    t.startRoutine(t.steps(0.05));
    auto& other = make();
    other.startRoutine(other.forever());
    frames(20);
    EXPECT_EQ(t.log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(other.log.size(), 21u); // a frame wait does not depend on scaled time
    engine.time().timeScale = 1;
    // Scaled time moves by 0.1 and passes both deadlines in frame 21. The routine then waits for
    // one more frame, so "next-frame" comes in frame 22.
    frames(1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"begin", "hello@21", "after-wait"}));
    frames(1);
    EXPECT_EQ(t.log.back(), "next-frame");
}

TEST_F(SchedulerTest, RealTimeWaitIgnoresTimeScale) {
    engine.time().timeScale = 0;
    // Real time still advances by the step length, so 0.25 is reached in the third frame at scale
    // zero.
    t.startRoutine(t.realSteps(0.25));
    frames(2);
    EXPECT_TRUE(t.log.empty());
    frames(1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"real"}));
}

TEST_F(SchedulerTest, CancelAndRepeat) {
    t.invoke("Hello", 0.1);
    t.cancelInvoke("Hello");
    frames(3);
    EXPECT_TRUE(t.log.empty());
    // Scheduled at 0.3, so the first call is due at 0.45 and runs in the frame that reaches 0.5;
    // the next two run at 0.7 and 0.9.
    t.invokeRepeating("Second", 0.15, 0.2);
    frames(6); // due at 0.45, 0.65, 0.85 (frame times 0.4 .. 0.9)
    EXPECT_EQ(t.log.size(), 3u);
    // Without a name it also ends the repeating call.
    t.cancelInvoke();
    frames(5);
    EXPECT_EQ(t.log.size(), 3u);
}

TEST_F(SchedulerTest, UnknownMethodIsRefusedAndLogged) {
    t.invoke("NoSuchThing", 0);
    EXPECT_FALSE(t.isInvoking("NoSuchThing"));
    EXPECT_TRUE(engine.log().contains("NoSuchThing"));
}

TEST_F(SchedulerTest, RoutinesStopWithDeactivationButDelayedCallsGoOn) {
    t.startRoutine(t.forever());
    t.invoke("Hello", 0.3);
    frames(1);
    // The routine has ticked at its start and in frame 1. The delayed call still comes in frame 3,
    // which makes the three entries expected below.
    t.gameObject().setActive(false);
    frames(5);
    EXPECT_EQ(t.log, (std::vector<std::string>{"tick", "tick", "hello@3"}));
    t.gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(t.log.size(), 3u); // a stopped routine does not come back
}

TEST_F(SchedulerTest, StoppingARoutineByHandleAndOnDestroy) {
    RoutineId id = t.startRoutine(t.forever());
    EXPECT_TRUE(scene.scheduler().running(id));
    frames(2);
    t.stopRoutine(id);
    EXPECT_FALSE(scene.scheduler().running(id));
    frames(2);
    // One tick at the start and two from the frames before the stop.
    EXPECT_EQ(t.log.size(), 3u);

    auto& other = make();
    other.startRoutine(other.forever());
    other.invoke("Hello", 1);
    scene.destroy(other.gameObject());
    // Destroying the object drops its routine and its delayed call at once. The count covers the
    // whole scene, and t's routine was stopped earlier.
    EXPECT_EQ(scene.scheduler().pending(), 0u);
    frames(15); // nothing of the destroyed object runs (a sanitizer build would catch a use after free)
}

TEST_F(SchedulerTest, RoutineThatFinishesAtOnceLeavesNothingBehind) {
    // Id 0 means that nothing is left to run or stop.
    EXPECT_EQ(t.startRoutine(t.immediate()), 0u);
    EXPECT_EQ(t.log, (std::vector<std::string>{"done at once"}));
    EXPECT_EQ(scene.scheduler().pending(), 0u);
}

TEST_F(SchedulerTest, ADelayedCallMayDestroyItsOwnObject) {
    // The object goes away while its own method is being called, so the scheduler must not touch
    // the component afterwards. Its endless routine has to go too.
    t.invoke("SelfDestruct", 0.1);
    t.startRoutine(t.forever());
    frames(3);
    EXPECT_TRUE(scene.objects().empty());
    EXPECT_EQ(scene.scheduler().pending(), 0u);
}

TEST_F(SchedulerTest, DelayedDestroyOfAnObject) {
    auto& o = scene.createObject("temp");
    scene.activate(o);
    // Follows the same timing as a delayed call: still there at 0.2, gone at 0.3.
    scene.destroy(o, 0.25);
    frames(2);
    EXPECT_NE(scene.find("temp"), nullptr);
    frames(1);
    EXPECT_EQ(scene.find("temp"), nullptr);
}

} // namespace
} // namespace bl
