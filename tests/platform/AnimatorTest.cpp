/*
 * Steps an animator through small graphs of states, transitions, timed events and pose tracks, and
 * checks the current state, the methods called and where the moved parts stand. The base fixture
 * puts the animator and an EventEar on one object; a test usually fills in the graph, calls go()
 * to activate the object and then steps the engine in frames of 0.125 s. The track fixture adds a
 * shoulder and an arm for the animator to move. The form tests need no engine: they turn scene
 * file maps into states and transitions and look for the fault in the returned text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {

// Hears animation events: records each call with the animator's state time at that moment.
class EventEar : public Component {
    BL_COMPONENT(EventEar)
public:
    struct Call {
        std::string method;
        float stateTime;
    };
    std::vector<Call> calls;
    Animator* animator = nullptr;
    std::string switchTo; // when set, Step switches the animator to this state

    // Noted before the switch, so the recorded time is that of the state whose event called.
    void Step() { note("Step"); if (!switchTo.empty()) animator->play(switchTo); }
    void Land() { note("Land"); }
    void Wrong(int) {}
    int count(const std::string& m) const {
        int n = 0;
        for (const auto& c : calls) n += c.method == m;
        return n;
    }

private:
    // An ear without an animator records -1, which no state time can be mistaken for.
    void note(const char* m) { calls.push_back({m, animator ? animator->stateTime() : -1}); }
};

BL_DEFINE_TYPE(EventEar)
void EventEar::describe(TypeBuilder<EventEar>& t) {
    // The animator finds a method by the name listed here; an event that names an unlisted one
    // only gives a warning.
    t.operation("Step", &EventEar::Step);
    t.operation("Land", &EventEar::Land);
    t.operation("Wrong", &EventEar::Wrong);
}

// The value matters to Greater and Less; the other kinds are used without it.
AnimatorCondition cond(std::string param, AnimatorConditionKind kind, float value = 0) {
    return {std::move(param), kind, value};
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : engine(EngineConfig{}), scene(engine.emptyScene()) {
        object = &scene.createObject("Door");
        animator = &object->addComponent<Animator>();
        ear = &object->addComponent<EventEar>();
        ear->animator = animator;
    }

    // Left to the test, so that the graph can be in place before the animator enters its first
    // state.
    void go() { scene.activate(*object); }
    // 0.125 is exact in binary, so sums of frames land exactly on times such as 0.5 and an event
    // or a state's end falls in a known frame.
    void frames(int n, double dt = 0.125) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }

    // Must stay declared before scene: members are initialised in this order, and scene is taken
    // from engine.
    Engine engine;
    Scene& scene;
    GameObject* object;
    Animator* animator;
    EventEar* ear;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateOrTheFirst) {
    // The values of a state are its name, its length in seconds, whether it loops, and its events.
    animator->states = {{"Closed", 1, true, {}}, {"Open", 1, true, {}}};
    animator->defaultState = "Open";
    go();
    EXPECT_EQ(animator->currentState(), "Open");

    auto& other = scene.createObject("Other");
    auto& a = other.addComponent<Animator>();
    a.states = {{"Closed", 1, true, {}}, {"Open", 1, true, {}}};
    // This one has no defaultState, so the first in the list is entered.
    scene.activate(other);
    EXPECT_EQ(a.currentState(), "Closed");
}

TEST_F(AnimatorTest, BoolTransitionsGoAndComeBackAndRestartTheStateTime) {
    animator->states = {{"Idle", 1, true, {}}, {"Walk", 1, true, {}}};
    animator->transitions = {{"Idle", "Walk", {cond("walking", AnimatorConditionKind::True)}},
                             {"Walk", "Idle", {cond("walking", AnimatorConditionKind::False)}}};
    go();
    frames(3);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.375f);
    animator->setBool("walking", true);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.125f); // entered at 0, then this frame's step
    // The condition still holds, but no transition leads from Walk on that value, so the state
    // stays.
    frames(2);
    EXPECT_EQ(animator->currentState(), "Walk");
    animator->setBool("walking", false);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, FloatConditionsCompareStrictly) {
    struct Case {
        float speed;
        const char* state;
    };
    // 0.5 and -0.5 are the limits themselves and must not count as beyond them.
    const Case cases[] = {{0.0f, "Idle"}, {0.5f, "Idle"}, {0.51f, "Run"}, {-1.0f, "Back"}, {-0.5f, "Idle"}};
    go();
    for (const auto& c : cases) {
        animator->states = {{"Idle", 1, true, {}}, {"Run", 1, true, {}}, {"Back", 1, true, {}}};
        animator->transitions = {{"Idle", "Run", {cond("speed", AnimatorConditionKind::Greater, 0.5f)}},
                                 {"Idle", "Back", {cond("speed", AnimatorConditionKind::Less, -0.5f)}}};
        // The row before may have ended in Run or Back, which have no way out in this graph.
        animator->play("Idle");
        animator->setFloat("speed", c.speed);
        frames(1);
        EXPECT_EQ(animator->currentState(), c.state) << "speed " << c.speed;
    }
}

TEST_F(AnimatorTest, AllConditionsMustHoldAndTheFirstTransitionInTheListWins) {
    animator->states = {{"Idle", 1, true, {}}, {"Wave", 1, true, {}}, {"Jump", 1, true, {}}};
    animator->transitions = {
        {"Idle", "Wave", {cond("happy", AnimatorConditionKind::True), cond("tired", AnimatorConditionKind::False)}},
        {"Idle", "Jump", {cond("happy", AnimatorConditionKind::True)}},
    };
    go();
    animator->setBool("happy", true);
    // Being tired blocks the wave, so the second transition is taken although the first also
    // starts from Idle.
    animator->setBool("tired", true);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Jump");
    animator->play("Idle");
    // Now both transitions fit, and Wave wins by its place in the list.
    animator->setBool("tired", false);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Wave");
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    animator->states = {{"Closed", 1, true, {}}, {"Open", 1, true, {}}};
    animator->transitions = {{"Closed", "Open", {cond("toggle", AnimatorConditionKind::Trigger)}},
                             {"Open", "Closed", {cond("toggle", AnimatorConditionKind::Trigger)}}};
    go();
    animator->setTrigger("toggle");
    EXPECT_TRUE(animator->getTrigger("toggle"));
    // An even number on purpose: a trigger that was not used up would switch on each frame and end
    // in Closed again after four.
    frames(4);
    EXPECT_EQ(animator->currentState(), "Open"); // not back and forth
    EXPECT_FALSE(animator->getTrigger("toggle"));
    animator->setTrigger("toggle");
    frames(1);
    EXPECT_EQ(animator->currentState(), "Closed");
}

TEST_F(AnimatorTest, UnusedTriggerWaitsAndResetTriggerClearsIt) {
    animator->states = {{"A", 1, true, {}}, {"B", 1, true, {}}, {"C", 1, true, {}}};
    animator->transitions = {{"B", "C", {cond("next", AnimatorConditionKind::Trigger)}},
                             {"A", "B", {cond("ready", AnimatorConditionKind::True)}}};
    go();
    // No transition out of A asks for this trigger, so it must stay set and not be lost at the end
    // of a frame.
    animator->setTrigger("next");
    frames(3);
    EXPECT_EQ(animator->currentState(), "A");
    EXPECT_TRUE(animator->getTrigger("next"));
    animator->setBool("ready", true);
    // One frame for A to B, one for B to C, where the waiting trigger is used.
    frames(2);
    EXPECT_EQ(animator->currentState(), "C");

    animator->play("B");
    animator->setTrigger("next");
    // Without the reset, B would go on to C as it did above.
    animator->resetTrigger("next");
    frames(2);
    EXPECT_EQ(animator->currentState(), "B");
}

TEST_F(AnimatorTest, AnyTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
    animator->states = {{"Idle", 1, true, {}}, {"Walk", 1, true, {}}, {"Fallen", 1, false, {}}};
    animator->transitions = {{"Idle", "Walk", {cond("walking", AnimatorConditionKind::True)}},
                             {"any", "Fallen", {cond("down", AnimatorConditionKind::True)}}};
    go();
    for (const char* from : {"Idle", "Walk"}) {
        // Cleared first, or the transition from any state would take the animator straight back to
        // Fallen.
        animator->setBool("down", false);
        animator->setBool("walking", std::string(from) == "Walk");
        animator->play("Idle");
        frames(1);
        ASSERT_EQ(animator->currentState(), from);
        animator->setBool("down", true);
        frames(1);
        EXPECT_EQ(animator->currentState(), "Fallen") << "from " << from;
        frames(3);
        EXPECT_EQ(animator->currentState(), "Fallen");
        // Four frames since the entry make 0.5 s; a restart in each frame would leave 0.125.
        EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f) << "the condition still holds, yet the state runs on";
    }
}

TEST_F(AnimatorTest, TransitionWithoutConditionsWaitsForTheEndOfTheState) {
    animator->states = {{"Opening", 0.5, false, {}}, {"Open", 1, true, {}}};
    animator->transitions = {{"Opening", "Open", {}}};
    go();
    // Four frames bring the state exactly to its end at 0.5 s, but the transition is looked at
    // before time moves on, so it is taken in the fifth.
    frames(4);
    EXPECT_EQ(animator->currentState(), "Opening");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Open");
}

TEST_F(AnimatorTest, EventFiresExactlyOnceAtItsTimeWhateverTheFrameLength) {
    // From a frame that lands exactly on 0.5 to one that jumps over the whole two-second state.
    for (double dt : {1.0 / 64, 0.125, 0.3, 5.0}) {
        ear->calls.clear();
        animator->states = {{"Swing", 2, false, {{0.5, "Step"}}}};
        animator->play("Swing");
        go();
        // Ten seconds is five times the state's length, so an event that fired again after the end
        // would be counted.
        for (double t = 0; t < 10; t += dt) engine.step(dt);
        ASSERT_EQ(ear->count("Step"), 1) << "frame " << dt;
        EXPECT_GE(ear->calls[0].stateTime, 0.5f) << "frame " << dt;
        // The event may be heard up to one frame late: frames of 0.3 s pass 0.5 at 0.6.
        EXPECT_LT(ear->calls[0].stateTime, 0.5f + dt) << "frame " << dt;
    }
}

TEST_F(AnimatorTest, EventsFireInTimeOrderAndThoseAtZeroOnEntry) {
    // Listed against time order on purpose; the animator has to order them itself.
    animator->states = {{"Jump", 1, false, {{0.75, "Land"}, {0, "Step"}}}};
    go();
    frames(1);
    ASSERT_EQ(ear->calls.size(), 1u);
    EXPECT_EQ(ear->calls[0].method, "Step");
    // Goes from 0.125 to past the end of the state, with Land at 0.75 on the way.
    engine.step(1.0);
    ASSERT_EQ(ear->calls.size(), 2u);
    EXPECT_EQ(ear->calls[1].method, "Land");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryRoundEvenAcrossOneBigFrame) {
    struct Case {
        double dt;
        int frames;
    };
    // 3 seconds of a 1-second loop with events at 0 and 0.25: rounds begin at 0, 1, 2 and 3.
    for (Case c : {Case{0.125, 24}, Case{3.0, 1}}) {
        ear->calls.clear();
        animator->states = {{"Walk", 1, true, {{0.25, "Step"}, {0, "Land"}}}};
        animator->play("Walk");
        go();
        frames(c.frames, c.dt);
        // Step falls at 0.25, 1.25 and 2.25. Land falls at 0, 1, 2 and 3, because reaching 3 s
        // exactly already begins the fourth round, which is also why the state time ends at 0.
        EXPECT_EQ(ear->count("Step"), 3) << "frame " << c.dt;
        EXPECT_EQ(ear->count("Land"), 4) << "frame " << c.dt;
        EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    }
}

TEST_F(AnimatorTest, EventThatSwitchesStateStopsTheRestOfTheOldStatesEvents) {
    animator->states = {{"Kick", 1, false, {{0.25, "Step"}, {0.5, "Land"}}}, {"Rest", 1, true, {}}};
    ear->switchTo = "Rest";
    go();
    // One frame covers both events. Step comes first and switches to Rest, so Land, due in the
    // same frame, belongs to a state already left.
    engine.step(1.0);
    EXPECT_EQ(ear->count("Step"), 1);
    EXPECT_EQ(ear->count("Land"), 0);
    EXPECT_EQ(animator->currentState(), "Rest");
}

TEST_F(AnimatorTest, EventCallsTheFirstComponentThatListsTheOperation) {
    // Added after the fixture's ear, so it comes second in the object's order and must hear
    // nothing.
    auto& second = object->addComponent<EventEar>();
    animator->states = {{"S", 1, false, {{0.1, "Step"}}}};
    go();
    frames(1);
    EXPECT_EQ(ear->count("Step"), 1);
    EXPECT_TRUE(second.calls.empty());
}

TEST_F(AnimatorTest, MissingMethodIsWarnedOnce) {
    animator->states = {{"Loop", 0.5, true, {{0.25, "Vanish"}, {0.3, "Wrong"}}}};
    go();
    // 20 frames are 2.5 s, five rounds of the loop, so both faulty events come up five times and
    // still give one line each.
    frames(20);
    int vanish = 0, wrong = 0;
    for (const auto& line : engine.log().lines()) {
        if (line.text.find("Vanish") != std::string::npos) {
            ++vanish;
            EXPECT_EQ(line.level, Log::Level::Warning);
        }
        wrong += line.text.find("Wrong") != std::string::npos;
    }
    EXPECT_EQ(vanish, 1);
    EXPECT_EQ(wrong, 1); // listed, but takes an argument the event cannot give
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsStateAndFiresNothing) {
    animator->states = {{"Idle", 1, true, {{0.5, "Step"}}}, {"Walk", 1, true, {}}};
    animator->transitions = {{"Idle", "Walk", {cond("walking", AnimatorConditionKind::True)}}};
    go();
    frames(2);
    animator->setEnabled(false);
    animator->setBool("walking", true);
    // Two seconds in which the state would have left for Walk and passed its event.
    frames(16);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
    EXPECT_EQ(ear->count("Step"), 0);
    // Taken back before switching on, or the first frame would leave Idle and the held time could
    // not be checked.
    animator->setBool("walking", false);
    animator->setEnabled(true);
    // From the held 0.25 to 0.5, where Step is due.
    frames(2);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_EQ(ear->count("Step"), 1);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheGraph) {
    animator->states = {{"Idle", 1, true, {{0.5, "Step"}}}, {"Walk", 1, true, {}}};
    animator->transitions = {{"Idle", "Walk", {cond("go", AnimatorConditionKind::Trigger)}}};
    go();
    frames(2);
    // The engine still steps, but the game's time stands still; transitions must wait as well, not
    // just the state time.
    engine.time().timeScale = 0;
    animator->setTrigger("go");
    frames(10);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
    EXPECT_TRUE(animator->getTrigger("go"));
    EXPECT_EQ(ear->count("Step"), 0);
    engine.time().timeScale = 1;
    // The trigger set during the freeze was kept and is used in the first frame that runs.
    frames(1);
    EXPECT_EQ(animator->currentState(), "Walk");
}

TEST_F(AnimatorTest, UnknownParametersReadNothingAndAreMadeSilentlyWhenSet) {
    go();
    // Compared at the end, to prove that neither reading nor setting an unknown parameter wrote a
    // log line.
    const std::size_t logged = engine.log().lines().size();
    EXPECT_FALSE(animator->getBool("nope"));
    EXPECT_FALSE(animator->getTrigger("nope"));
    EXPECT_EQ(animator->getFloat("nope"), 0.0f);
    animator->setBool("b", true);
    animator->setFloat("f", 2.5f);
    animator->setTrigger("t");
    EXPECT_TRUE(animator->getBool("b"));
    EXPECT_EQ(animator->getFloat("f"), 2.5f);
    EXPECT_TRUE(animator->getTrigger("t"));
    EXPECT_EQ(engine.log().lines().size(), logged);
}

TEST_F(AnimatorTest, ParametersAndStatesAreReachableByName) {
    animator->states = {{"Idle", 1, true, {}}, {"Walk", 1, true, {}}};
    animator->transitions = {{"Idle", "Walk", {cond("walking", AnimatorConditionKind::True)}}};
    go();
    const TypeInfo& type = Animator::staticType();
    Value result;
    const Value args[] = {Value("walking"), Value(true)};
    ASSERT_NE(type.operation("setBool"), nullptr);
    // The call returns the fault as text, and an empty text means it went through.
    EXPECT_EQ(type.operation("setBool")->call(*animator, args, result), "");
    frames(1);
    EXPECT_EQ(animator->currentState(), "Walk");
    const Value state[] = {Value("Idle")};
    EXPECT_EQ(type.operation("play")->call(*animator, state, result), "");
    // No frame in between: play switches the state at once.
    EXPECT_EQ(animator->currentState(), "Idle");
}

// The graph as a scene file writes it, set through the field table as the loader does.
TEST_F(AnimatorTest, GraphIsReadFromSceneFileMaps) {
    const TypeInfo& type = Animator::staticType();
    Value states = ValueList{
        ValueMap{{"name", "Shut"}},
        ValueMap{{"name", "Swing"}, {"length", 0.5}, {"loop", true},
                 {"events", ValueList{ValueMap{{"time", 0.25}, {"method", "Step"}}}}},
    };
    Value transitions = ValueList{
        ValueMap{{"from", "any"}, {"to", "Swing"},
                 {"conditions", ValueList{ValueMap{{"param", "push"}, {"kind", "greater"}, {"value", 1}}}}},
    };
    ASSERT_EQ(type.field("states")->set(*animator, states), "");
    ASSERT_EQ(type.field("transitions")->set(*animator, transitions), "");
    ASSERT_EQ(type.field("defaultState")->set(*animator, Value("Shut")), "");
    ASSERT_EQ(animator->states.size(), 2u);
    EXPECT_EQ(animator->states[0].length, 0.0);
    EXPECT_FALSE(animator->states[0].loop);
    EXPECT_TRUE(animator->states[1].loop);
    ASSERT_EQ(animator->transitions.size(), 1u);
    EXPECT_EQ(animator->transitions[0].conditions[0].kind, AnimatorConditionKind::Greater);
    // The file gives a whole number, which is taken as a float.
    EXPECT_EQ(animator->transitions[0].conditions[0].value, 1.0f);

    // Written back, then read again, it is the same graph.
    Value shown = type.field("states")->get(*animator);
    Animator copy;
    ASSERT_EQ(type.field("states")->set(copy, shown), "");
    ASSERT_EQ(copy.states.size(), 2u);
    EXPECT_EQ(copy.states[1].events[0].method, "Step");
    EXPECT_EQ(copy.states[1].events[0].time, 0.25);
    // Writing back gives the same map as was read, key for key, with the kind as its word and not
    // as a number.
    EXPECT_EQ(type.field("transitions")->get(*animator), transitions);

    go();
    animator->setFloat("push", 2);
    // The first frame enters Swing, since 2 is above 1, and ends at 0.125; the second reaches
    // 0.25, where Step fires.
    frames(2);
    EXPECT_EQ(animator->currentState(), "Swing");
    EXPECT_EQ(ear->count("Step"), 1);
}

TEST(AnimatorFormTest, MistakesInSceneFileMapsAreNamed) {
    struct Case {
        Value value;
        const char* fault;
    };
    const Case states[] = {
        {ValueMap{{"lenght", 1}, {"name", "A"}}, "unknown key 'lenght'"},
        {ValueMap{{"length", 1}}, "missing key 'name'"},
        {ValueMap{{"name", "A"}, {"length", "long"}}, "key 'length'"},
        {ValueMap{{"name", "A"}, {"events", ValueList{ValueMap{{"time", 1}}}}}, "missing key 'method'"},
        {Value("A"), "expected a map"},
    };
    for (const auto& c : states) {
        AnimatorState s;
        std::string err = ValueTraits<AnimatorState>::from(c.value, s);
        // Only a part of the message is compared, so its wording may change as long as it still
        // names the fault.
        EXPECT_NE(err.find(c.fault), std::string::npos) << "got: " << err;
    }
    const Case transitions[] = {
        {ValueMap{{"from", "A"}}, "missing key 'to'"},
        {ValueMap{{"from", "A"}, {"to", "B"}, {"conditions", ValueList{ValueMap{{"param", "p"}, {"kind", "maybe"}}}}},
         "\"maybe\""},
        {ValueMap{{"from", "A"}, {"to", "B"}, {"conditions", ValueList{ValueMap{{"kind", "true"}}}}},
         "missing key 'param'"},
    };
    for (const auto& c : transitions) {
        AnimatorTransition t;
        std::string err = ValueTraits<AnimatorTransition>::from(c.value, t);
        EXPECT_NE(err.find(c.fault), std::string::npos) << "got: " << err;
    }
}

// A figure with an arm below a shoulder, driven by tracks: swing (a loop) and reach (held).
class AnimatorTrackTest : public AnimatorTest {
protected:
    // The base constructor has run by now, so the scene and the object exist. Track paths are
    // written from the animator's object down, as in Shoulder/Arm.
    AnimatorTrackTest() {
        shoulder = &scene.createObject("Shoulder");
        shoulder->transform().setParent(&object->transform(), false);
        arm = &scene.createObject("Arm");
        arm->transform().setParent(&shoulder->transform(), false);
        // This is the arm's rest position, to which it returns in a state that does not key a
        // position.
        arm->transform().setLocalPosition({0, -0.3f, 0});
        AnimatorState swing{"swing", 1.0, true, {}, {}};
        // The keys cover the first half of the loop; the second half runs from the last key back
        // to the first.
        swing.tracks.push_back({"Shoulder/Arm",
                                {{0.0, Vec3{0, -0.3f, 0}, Vec3{40, 0, 0}}, {0.5, Vec3{0, -0.1f, 0}, Vec3{-40, 0, 0}}}});
        AnimatorState reach{"reach", 0.5, false, {}, {}};
        // Rotation alone is keyed, and its single key gives the same pose before and after its
        // time.
        reach.tracks.push_back({"Shoulder/Arm", {{0.5, std::nullopt, Vec3{0, 0, 90}}}});
        animator->states = {swing, reach};
        animator->transitions = {{"any", "reach", {cond("reach", AnimatorConditionKind::Trigger)}},
                                 {"any", "swing", {cond("back", AnimatorConditionKind::Trigger)}}};
    }

    Vec3 armPosition() const { return arm->transform().localPosition(); }
    // Compares the rotations themselves as one angle, since different Euler angles can mean the
    // same rotation.
    float armAngleTo(Vec3 euler) const { return Quat::angle(arm->transform().localRotation(), Quat::euler(euler)); }

    GameObject* shoulder;
    GameObject* arm;
};

TEST_F(AnimatorTrackTest, TrackReachesEachKeyAtItsTimeAndLoopsBackToTheFirst) {
    // Without a blend the arm shows the track's own pose from the moment of activation, which the
    // row of 0 frames checks.
    animator->blendTime = 0;
    go();
    struct Case {
        int frames; // of 0.125 s since the last row
        Vec3 euler;
        float y;
    };
    // 0.5: the second key; 0.75: halfway back to the first (the loop closes at 1.0); 1.0 and 1.5:
    // the next round, as the first round.
    const Case cases[] = {{0, {40, 0, 0}, -0.3f}, {2, {0, 0, 0}, -0.2f}, {2, {-40, 0, 0}, -0.1f},
                          {2, {0, 0, 0}, -0.2f},  {2, {40, 0, 0}, -0.3f}, {4, {-40, 0, 0}, -0.1f}};
    for (const auto& c : cases) {
        // The rows add up to state times of 0, 0.25, 0.5, 0.75, 1 and 1.5 s. At 0.25 the arm is
        // halfway between 40 and -40 degrees, so at 0, and between -0.3 and -0.1, so at -0.2.
        frames(c.frames);
        EXPECT_LT(armAngleTo(c.euler), 0.05f) << "at state time " << animator->stateTime();
        EXPECT_NEAR(armPosition().y, c.y, 1e-4f) << "at state time " << animator->stateTime();
    }
}

TEST_F(AnimatorTrackTest, TriggerBlendsFromTheCurrentPoseAndAStateWithoutAChannelLeavesItAtRest) {
    animator->blendTime = 0.5f;
    go();
    frames(4); // at the second key of the swing
    ASSERT_LT(armAngleTo({-40, 0, 0}), 0.05f);
    animator->setTrigger("reach");
    // This frame takes the transition and moves 0.125 s into the 0.5 s blend, which is a quarter.
    frames(1);
    ASSERT_EQ(animator->currentState(), "reach");
    // A quarter into the blend: a quarter of the way from the swing's pose to the reach.
    const float whole = Quat::angle(Quat::euler({-40, 0, 0}), Quat::euler({0, 0, 90}));
    EXPECT_NEAR(armAngleTo({-40, 0, 0}), 0.25f * whole, 0.5f);
    EXPECT_NEAR(armAngleTo({0, 0, 90}), 0.75f * whole, 0.5f);
    // Five frames since the trigger are 0.625 s, past both the blend and the key at 0.5 s.
    frames(4); // past the blend and the key
    EXPECT_LT(armAngleTo({0, 0, 90}), 0.05f);
    // The reach does not key a position: the arm's is blended back to its rest pose.
    EXPECT_NEAR(armPosition().y, -0.3f, 1e-4f);
    frames(20); // not a loop: it holds the last key
    EXPECT_LT(armAngleTo({0, 0, 90}), 0.05f);
}

TEST_F(AnimatorTrackTest, PlayBlendsToo) {
    animator->blendTime = 0.25f;
    go();
    animator->play("reach");
    frames(1); // halfway through the blend, 0.125 s into reach whose only key is at 0.5
    // The blend starts from the swing's first key, the pose set on activation; 0.125 of 0.25 s
    // leaves the arm halfway between the two.
    const float whole = Quat::angle(Quat::euler({40, 0, 0}), Quat::euler({0, 0, 90}));
    EXPECT_NEAR(armAngleTo({0, 0, 90}), 0.5f * whole, 0.5f);
    EXPECT_NEAR(armAngleTo({40, 0, 0}), 0.5f * whole, 0.5f);
    frames(4);
    EXPECT_LT(armAngleTo({0, 0, 90}), 0.05f);
}

TEST_F(AnimatorTrackTest, PausedOrDisabledAnimatorLeavesThePose) {
    animator->blendTime = 0;
    go();
    frames(2);
    // Taken in the middle of the swing, where any further step would turn the arm, so exact
    // equality can be asked for.
    Quat held = arm->transform().localRotation();
    animator->setEnabled(false);
    frames(2);
    EXPECT_EQ(arm->transform().localRotation(), held);
}

TEST_F(AnimatorTrackTest, SwitchedBackOnItBlendsFromWhereThePartsWereLeft) {
    animator->blendTime = 0.5f;
    go();
    frames(4);
    animator->setEnabled(false);
    // Thrown about by something else while the animator was off.
    arm->transform().setLocalRotation(Quat::euler({0, 0, -80}));
    arm->transform().setLocalPosition({0, -0.6f, 0});
    frames(4); // the swing holds at time 0.5, its second key
    animator->setEnabled(true);
    frames(1); // 0.125 s into the blend: a quarter of the way back
    // A quarter of the way from -40 back to 40 degrees is -20, and the height goes likewise from
    // -0.1 to -0.15.
    const Quat target = Quat::euler({-20, 0, 0}); // the swing at 0.625 s, on its way back to the first key
    const float whole = Quat::angle(Quat::euler({0, 0, -80}), target);
    EXPECT_NEAR(Quat::angle(arm->transform().localRotation(), Quat::euler({0, 0, -80})), 0.25f * whole, 1.0f);
    // That is -0.6 + 0.25 x 0.45 = -0.4875; an animator that jumped straight to its track would be
    // at -0.15.
    EXPECT_NEAR(armPosition().y, -0.6f + 0.25f * (-0.15f + 0.6f), 1e-3f) << "still near where it was left";
    frames(4); // the blend is over: the swing's own pose at 0.125 s into its next round
    // The state time is 1.125 s, a quarter of the way from the first key to the second: 40 falls
    // to 20 degrees and the height rises from -0.3 to -0.25.
    EXPECT_LT(armAngleTo({20, 0, 0}), 0.05f);
    EXPECT_NEAR(armPosition().y, -0.25f, 1e-4f);
}

TEST_F(AnimatorTrackTest, TracksAreReadFromSceneFileMapsAndRoundTrip) {
    Value state = ValueMap{
        {"name", "wave"},
        {"length", 1.0},
        {"loop", true},
        {"tracks", ValueList{ValueMap{{"path", "Shoulder/Arm"},
                                      {"keys", ValueList{ValueMap{{"time", 0}, {"rotation", ValueList{0, 0, 10}}},
                                                         ValueMap{{"time", 0.5}, {"rotation", ValueList{0, 0, 70}}}}}}}}};
    AnimatorState s;
    ASSERT_EQ(ValueTraits<AnimatorState>::from(state, s), "");
    ASSERT_EQ(s.tracks.size(), 1u);
    ASSERT_EQ(s.tracks[0].keys.size(), 2u);
    // A channel that the map does not give stays unset instead of becoming zero, so the track
    // leaves it alone.
    EXPECT_FALSE(s.tracks[0].keys[1].position.has_value());
    ASSERT_TRUE(s.tracks[0].keys[1].rotation.has_value());
    EXPECT_EQ(*s.tracks[0].keys[1].rotation, (Vec3{0, 0, 70}));
    AnimatorState again;
    ASSERT_EQ(ValueTraits<AnimatorState>::from(ValueTraits<AnimatorState>::to(s), again), "");
    EXPECT_EQ(*again.tracks[0].keys[0].rotation, (Vec3{0, 0, 10}));

    animator->states = {s};
    animator->blendTime = 0;
    go();
    frames(2);
    // At 0.25 s the arm is halfway between the keys at 0 and 0.5 s: 10 and 70 degrees give 40.
    EXPECT_LT(armAngleTo({0, 0, 40}), 0.05f);
}

TEST(AnimatorFormTest, MistakesInTracksAreNamed) {
    // The channel's name is a parameter so that a row can misspell it.
    auto key = [](double t, const char* channel) {
        return ValueMap{{"time", t}, {channel, ValueList{0, 0, 0}}};
    };
    // With the default length of 1 s, a key at 2 s lies outside the state.
    auto state = [](Value tracks, double length = 1) {
        return ValueMap{{"name", "A"}, {"length", length}, {"tracks", std::move(tracks)}};
    };
    struct Case {
        Value value;
        const char* fault;
    };
    // The rules a track must keep: a path, at least one key, a position or a rotation in a key,
    // the same channels in its keys, times that do not go back, and no key after the state's end.
    const Case cases[] = {
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{key(0, "rotation")}}, {"speed", 2}}}),
         "unknown key 'speed'"},
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{key(0, "rotaton")}}}}), "unknown key 'rotaton'"},
        {state(ValueList{ValueMap{{"keys", ValueList{key(0, "rotation")}}}}), "missing key 'path'"},
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{}}}}), "has no keys"},
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{ValueMap{{"time", 0}}}}}}), "needs \"position\""},
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{key(0, "rotation"), key(0.5, "position")}}}}),
         "other channels"},
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{key(0.5, "rotation"), key(0.2, "rotation")}}}}),
         "comes before"},
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{key(2, "rotation")}}}}), "past the state's length"},
        {state(ValueList{ValueMap{{"path", "X"}, {"keys", ValueList{ValueMap{{"time", 0}, {"position", "up"}}}}}}),
         "key 'position'"},
    };
    for (const auto& c : cases) {
        AnimatorState s;
        std::string err = ValueTraits<AnimatorState>::from(c.value, s);
        EXPECT_NE(err.find(c.fault), std::string::npos) << "got: " << err;
    }
}

TEST_F(AnimatorTrackTest, TrackPathThatNamesNothingIsWarnedAndTheRestStillMoves) {
    // The shoulder exists but has no child of that name, so the search fails on the last part of
    // the path.
    animator->states[0].tracks.push_back({"Shoulder/Hand", {{0.0, std::nullopt, Vec3{0, 10, 0}}}});
    animator->blendTime = 0;
    go();
    frames(4);
    // The swing's own track still reaches its second key; one bad path must not stop the others.
    EXPECT_LT(armAngleTo({-40, 0, 0}), 0.05f);
    bool warned = false;
    for (const auto& line : engine.log().lines()) warned |= line.text.find("Shoulder/Hand") != std::string::npos;
    EXPECT_TRUE(warned);
}

} // namespace
} // namespace bl
