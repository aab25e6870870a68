// The frame's phases and the component lifecycle, on small scenes built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {

// Records every hook it hears into a shared journal as "name.hook".
class Probe : public Component {
    BL_COMPONENT(Probe)
public:
    // Owned by the test and must outlive the component, whose disable and destroy hooks also write
    // here. Null keeps the probe silent.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    // The callbacks run after the hook has been noted, so whatever they cause appears in the
    // journal behind the hook that caused it.
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;

    void note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
    void awake() override { note("awake"); if (onAwake) onAwake(*this); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); if (onStart) onStart(*this); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); if (onUpdate) onUpdate(*this); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void Ping() { note("ping"); }
};
BL_DEFINE_TYPE(Probe)
void Probe::describe(TypeBuilder<Probe>& t) { t.operation("Ping", &Probe::Ping); }

// Holds references of every kind a scene can wire.
class Holder : public Component {
    BL_COMPONENT(Holder)
public:
    // A Ref stops pointing at its target once that is destroyed and then compares equal to null.
    Ref<GameObject> object;
    Ref<Probe> probe;
    std::vector<Ref<GameObject>> objects;
};
BL_DEFINE_TYPE(Holder)
void Holder::describe(TypeBuilder<Holder>& t) {
    // Registered under these names so that a field can be read without knowing the class, as
    // staticType().field("objects") does in a test below.
    t.field("object", &Holder::object);
    t.field("probe", &Holder::probe);
    t.field("objects", &Holder::objects);
}

// Hears only the late step.
class LateOnly : public Component {
    BL_COMPONENT(LateOnly)
public:
    // Not checked for null before use, so it must be set before the first late step.
    std::vector<std::string>* journal = nullptr;
    void lateUpdate() override { journal->push_back("lateOnly.late"); }
};
BL_DEFINE_TYPE(LateOnly)
void LateOnly::describe(TypeBuilder<LateOnly>&) {}

// A base without a class name of its own whose per-frame step the named class below inherits.
class Stepper : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void update() override { journal->push_back("stepper.update"); }
};
// Overrides nothing itself: the update phase has to notice the hook inherited from Stepper.
class NamedStepper : public Stepper {
    BL_COMPONENT(NamedStepper)
};
BL_DEFINE_TYPE(NamedStepper)
void NamedStepper::describe(TypeBuilder<NamedStepper>&) {}

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal; // outlives the engine: teardown hooks still write to it
    Engine engine{EngineConfig{}};
    // The scene the tests build in. Asking the engine for another empty scene tears this one down.
    Scene& scene = engine.emptyScene();

    // Fixed steps only where a test asks for them, so journals stay short.
    void SetUp() override { engine.time().fixedDeltaTime = 1000; }

    // Journal and label are set before activation because activate runs awake and onEnable at
    // once; set later, those two lines would be lost. A parent, if given, must belong to the same
    // scene.
    Probe& make(const std::string& name, GameObject* parent = nullptr, bool activateNow = true) {
        auto& o = scene.createObject(name, parent);
        auto& p = o.addComponent<Probe>();
        p.journal = &journal;
        p.label = name;
        if (activateNow) scene.activate(o);
        return p;
    }
    // At the default 0.02 seconds a frame is far below the fixture's fixed step of 1000, so no
    // "fixed" lines appear unless a test lowers it.
    void frame(double dt = 1.0 / 50) { engine.step(dt); }
    // Hands over the lines so far and leaves the journal empty, so each check sees just what
    // happened since the last take.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
    engine.time().fixedDeltaTime = 0.02;
    make("a");
    make("b");
    EXPECT_EQ(take(), (Lines{"a.awake", "a.enable", "b.awake", "b.enable"}));
    // Exactly one fixed step is due. Each phase passes over both objects before the next phase
    // begins: start, fixed, update, late.
    frame(0.02);
    EXPECT_EQ(take(), (Lines{"a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late"}));
    frame(0.01); // not enough for a fixed step
    EXPECT_EQ(take(), (Lines{"a.update", "b.update", "a.late", "b.late"}));
}

// Outside a frame a removed component goes at once; the components after it still wake.
TEST_F(LifecycleTest, AwakeThatRemovesAnEarlierComponentSkipsNoneOfTheRest) {
    auto& o = scene.createObject("O");
    Probe* parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = &o.addComponent<Probe>();
        parts[i]->journal = &journal;
        parts[i]->label = std::string(1, static_cast<char>('a' + i));
    }
    Probe* first = parts[0];
    // b removes a while the activation is still walking the object's components, which shifts the
    // ones behind it. A walk by plain index would then step over c.
    parts[1]->onAwake = [&](Probe&) { scene.destroy(*first); };
    scene.activate(o);
    const Lines lines = take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "c.awake"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "c.enable"), lines.end());
    // b and c remain.
    EXPECT_EQ(o.components().size(), 2u);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto& o = scene.createObject("sleeper");
    // Hidden before activation, so activate wakes nothing and even awake stays unheard.
    o.setActive(false);
    auto& p = o.addComponent<Probe>();
    p.journal = &journal;
    p.label = "s";
    scene.activate(o);
    frame();
    EXPECT_TRUE(take().empty());
    // Awake and enable run inside this call; start waits for the next frame.
    o.setActive(true);
    EXPECT_EQ(take(), (Lines{"s.awake", "s.enable"}));
    frame();
    EXPECT_EQ(take(), (Lines{"s.start", "s.update", "s.late"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartOrUpdate) {
    auto& o = scene.createObject("x");
    auto& p = o.addComponent<Probe>();
    p.journal = &journal;
    p.label = "x";
    // Disabled on an active object: awake still runs on activation, but enable, start and the
    // frame hooks wait for setEnabled(true).
    p.setEnabled(false);
    scene.activate(o);
    EXPECT_EQ(take(), (Lines{"x.awake"}));
    frame();
    EXPECT_TRUE(take().empty());
    p.setEnabled(true);
    EXPECT_EQ(take(), (Lines{"x.enable"}));
    frame();
    EXPECT_EQ(take(), (Lines{"x.start", "x.update", "x.late"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto& a = make("a");
    bool spawned = false;
    // The new object wakes inside a's update, so its awake and enable lines fall between a.update
    // and a.late. It gets no update or late step in this frame, because it hasn't started; both
    // come after its start in the next one. The flag keeps a from making another object each
    // frame.
    a.onUpdate = [&](Probe&) {
        if (!spawned) { spawned = true; make("late"); }
    };
    take();
    frame();
    EXPECT_EQ(take(), (Lines{"a.start", "a.update", "late.awake", "late.enable", "a.late"}));
    frame();
    EXPECT_EQ(take(), (Lines{"late.start", "a.update", "late.update", "a.late", "late.late"}));
}

TEST_F(LifecycleTest, DeactivatingALaterObjectMidFrameSkipsItAtOnce) {
    auto& a = make("a");
    auto& b = make("b");
    frame();
    take();
    // b comes after a and hasn't had its update yet. Its disable hook runs within this call, and
    // it then misses both the update and the late step of the frame.
    a.onUpdate = [&](Probe&) { b.gameObject().setActive(false); };
    frame();
    EXPECT_EQ(take(), (Lines{"a.update", "b.disable", "a.late"}));
}

TEST_F(LifecycleTest, DestroyingMidFrameSkipsTheRestOfThePhaseAndRemovesAtItsEnd) {
    auto& a = make("a");
    // Made as a child of a, so destroying a's object must take b with it although nobody names b.
    auto& b = make("b", &a.gameObject()); // child goes with its parent
    auto& c = make("c");
    frame();
    take();
    GameObject* ao = &a.gameObject();
    bool once = false;
    c.onUpdate = [&](Probe&) {};
    a.onUpdate = [&](Probe&) {
        // Only marks the object during the phase. b gets no update, c still does, and the disable
        // and destroy hooks run after c.update, before the late phase.
        if (!once) { once = true; scene.destroy(*ao); }
    };
    (void)b;
    frame();
    // a and b are torn down when the update phase ends; c keeps running.
    EXPECT_EQ(take(), (Lines{"a.update", "c.update", "a.disable", "a.destroy", "b.disable", "b.destroy", "c.late"}));
    EXPECT_EQ(scene.objects().size(), 1u);
    EXPECT_EQ(scene.find("a"), nullptr);
    frame();
    EXPECT_EQ(take(), (Lines{"c.update", "c.late"}));
}

TEST_F(LifecycleTest, DestroyingAnObjectTwiceOrItsChildAfterwardsIsHarmless) {
    auto& a = make("a");
    auto& b = make("b", &a.gameObject());
    frame();
    take();
    // The objects are still there until the phase ends, so the repeated calls refer to live
    // objects. b is already going with its parent when it is destroyed by name.
    a.onUpdate = [&](Probe& self) {
        scene.destroy(self.gameObject());
        scene.destroy(self.gameObject());
        scene.destroy(b.gameObject());
    };
    frame();
    EXPECT_TRUE(scene.objects().empty());
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnablesThem) {
    auto& a = make("a");
    make("b", &a.gameObject());
    take();
    a.gameObject().setActive(false);
    EXPECT_EQ(take(), (Lines{"a.disable", "b.disable"}));
    // Entry 1 is b, the second object made. Its own switch stays on while its parent's is off,
    // which is why turning the parent on again is enough to enable it.
    EXPECT_FALSE(scene.objects()[1]->activeInHierarchy());
    EXPECT_TRUE(scene.objects()[1]->activeSelf());
    a.gameObject().setActive(true);
    EXPECT_EQ(take(), (Lines{"a.enable", "b.enable"}));
}

TEST_F(LifecycleTest, SceneTeardownDisablesThenDestroysEveryWokenComponent) {
    make("a");
    make("b");
    take();
    // Replacing the scene disables the components in one pass and destroys them in a second.
    // Destroying objects in mid-frame differs: there each one is disabled and destroyed before the
    // next is touched.
    engine.emptyScene();
    EXPECT_EQ(take(), (Lines{"a.disable", "b.disable", "a.destroy", "b.destroy"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopWhenPaused) {
    engine.time().fixedDeltaTime = 1.0 / 64; // binary fractions: exact counts
    make("a");
    // Five steps of 1/64 are due, with no rounding that could make it four or six.
    frame(5.0 / 64);
    auto lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.fixed"), 5);
    // No scaled time passes at 0, so no fixed step falls due, yet update still runs once per
    // frame.
    engine.time().timeScale = 0;
    frame(5.0 / 64);
    lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.fixed"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.update"), 1);
}

TEST_F(LifecycleTest, ReferencesToDestroyedThingsReadNull) {
    auto& a = make("a");
    auto& b = make("b");
    auto& child = make("child", &b.gameObject());
    auto& h = scene.createObject("holder").addComponent<Holder>();
    scene.activate(h.gameObject());
    h.object = &child.gameObject(); // dies with its parent
    h.probe = &a;
    h.objects = {&a.gameObject(), &b.gameObject(), &child.gameObject()};
    // Called outside a frame, so the object and its child are gone when this returns and the
    // references can be checked at once.
    scene.destroy(b.gameObject());
    EXPECT_EQ(h.object, nullptr);
    EXPECT_EQ(h.probe, &a);
    ASSERT_EQ(h.objects.size(), 3u); // entries of destroyed objects stay, reading null
    EXPECT_EQ(h.objects[0], &a.gameObject());
    EXPECT_EQ(h.objects[1], nullptr);
    EXPECT_EQ(h.objects[2], nullptr);
    // Read as a listed field (by the scenario driver and the state digest) the list holds the live ones.
    EXPECT_EQ(Holder::staticType().field("objects")->get(h), Value(ValueList{Value(&a.gameObject())}));
    // Taken before the component is destroyed, since a can't be asked for its object afterwards.
    GameObject& aObject = a.gameObject();
    scene.destroy(a); // the component alone
    EXPECT_EQ(h.probe, nullptr);
    EXPECT_EQ(h.objects[0], &aObject); // its object lives on
}

TEST_F(LifecycleTest, FindingByPathNameAndTag) {
    auto& root = scene.createObject("Canvas");
    auto& panel = scene.createObject("Panel", &root);
    auto& label = scene.createObject("Clock", &panel);
    label.setTag("clock");
    // Activating the root covers the objects below it.
    scene.activate(root);
    EXPECT_EQ(scene.find("Canvas/Panel/Clock"), &label);
    EXPECT_EQ(scene.find("Clock"), &label);
    EXPECT_EQ(scene.findWithTag("clock").size(), 1u);
    EXPECT_EQ(label.path(), "Canvas/Panel/Clock");
    // ".." climbs from Panel to Canvas, and the rest of the path goes down again.
    EXPECT_EQ(panel.findChild("../Panel/Clock"), &label);
    // The label's own switch stays on; it counts as inactive because its parent is hidden.
    panel.setActive(false);
    EXPECT_EQ(scene.find("Canvas/Panel/Clock"), nullptr); // finds active objects only
    EXPECT_EQ(root.findChild("Panel/Clock"), &label);      // a child lookup sees inactive ones
}

TEST_F(LifecycleTest, EachPhaseRunsTheHooksClassesOverrideInSceneOrder) {
    engine.time().fixedDeltaTime = 0.02;
    make("a");
    auto& lateObject = scene.createObject("lateOnly");
    lateObject.addComponent<LateOnly>().journal = &journal;
    scene.activate(lateObject);
    auto& stepObject = scene.createObject("stepper");
    stepObject.addComponent<NamedStepper>().journal = &journal;
    scene.activate(stepObject);
    make("b");
    take();
    // The order within a phase is that of creation, whatever the class: a, lateOnly, stepper, b. A
    // component is heard only in the phases whose hooks its class has, so lateOnly shows up in the
    // late phase alone and stepper in update alone.
    frame(0.02);
    EXPECT_EQ(take(), (Lines{"a.start", "b.start", "a.fixed", "b.fixed", "a.update", "stepper.update", "b.update",
                             "a.late", "lateOnly.late", "b.late"}));
    // The frames of 0.005 that follow add up to 0.01, less than a fixed step. Switched on again,
    // the component returns to its place between a and b and isn't appended at the end.
    lateObject.getComponent<LateOnly>()->setEnabled(false);
    frame(0.005);
    EXPECT_EQ(take(), (Lines{"a.update", "stepper.update", "b.update", "a.late", "b.late"}));
    lateObject.getComponent<LateOnly>()->setEnabled(true);
    frame(0.005);
    EXPECT_EQ(take(), (Lines{"a.update", "stepper.update", "b.update", "a.late", "lateOnly.late", "b.late"}));
}

TEST_F(LifecycleTest, EnablingMidPhaseRunsALaterComponentAtOnceAndAnEarlierOneNextFrame) {
    auto& a = make("a");
    auto& b = make("b");
    auto& c = make("c");
    frame();
    // The disable lines from here are thrown away by take; both probes have already started, so no
    // start lines appear later.
    a.setEnabled(false);
    c.setEnabled(false);
    take();
    // b switches both back on during its update: c comes after it, a before it.
    b.onUpdate = [&](Probe&) {
        // The update phase has already passed a's place, so a gets no update in this frame, but
        // the late phase still lies ahead and includes it. c's place is yet to come, so it does
        // both.
        a.setEnabled(true);
        c.setEnabled(true);
    };
    frame();
    EXPECT_EQ(take(), (Lines{"b.update", "a.enable", "c.enable", "c.update", "a.late", "b.late", "c.late"}));
    // Without the callback the next frame shows the plain order again, with a back in front.
    b.onUpdate = nullptr;
    frame();
    EXPECT_EQ(take(), (Lines{"a.update", "b.update", "c.update", "a.late", "b.late", "c.late"}));
}

TEST_F(LifecycleTest, SceneOrderSurvivesManyRemovalsAndLaterAdditions) {
    // Enough removals that the scene compacts its list of components.
    std::vector<Probe*> probes;
    // Ninety of the 120 go: the loop below keeps p0, p4, p8 and so on, thirty in all.
    for (int i = 0; i < 120; ++i) probes.push_back(&make("p" + std::to_string(i)));
    frame();
    for (int i = 0; i < 120; ++i)
        if (i % 4 != 0) scene.destroy(probes[static_cast<std::size_t>(i)]->gameObject());
    // Added after the removals, so it must come behind the survivors and not fill a gap they left.
    make("new");
    probes[8]->setEnabled(false);
    probes[8]->setEnabled(true); // back in the lists, in its old place
    // Lets the new object start; its lines are dropped so that the next frame holds no start
    // lines.
    frame();
    take();
    frame();
    Lines expected;
    for (int i = 0; i < 120; i += 4) expected.push_back("p" + std::to_string(i) + ".update");
    expected.push_back("new.update");
    Lines updates;
    // Keeps the update lines alone, since the frame's late lines would repeat the same names.
    for (const auto& line : take())
        if (line.ends_with(".update")) updates.push_back(line);
    EXPECT_EQ(updates, expected);
}

TEST_F(LifecycleTest, FastForwardTakesEveryFixedStepItsScaledTimeNeeds) {
    struct Case {
        double timeScale;
        double frameTime;
    };
    // At scale 10 a frame of 1/60 second covers about 0.167 scaled seconds, or 8.3 steps of 0.02;
    // at scale 25 it is about 20.8. The last case, at scale 1, needs less than one step per frame.
    for (const Case& k : {Case{10, 1.0 / 60}, Case{25, 1.0 / 60}, Case{4, 1.0 / 30}, Case{1, 1.0 / 60}}) {
        SCOPED_TRACE("time scale " + std::to_string(k.timeScale));
        std::vector<std::string> lines; // outlives the engine
        Engine fast{EngineConfig{}};
        Scene& s = fast.emptyScene();
        fast.time().fixedDeltaTime = 0.02;
        fast.time().timeScale = k.timeScale;
        auto& o = s.createObject("a");
        auto& p = o.addComponent<Probe>();
        p.journal = &lines;
        p.label = "a";
        s.activate(o);
        // For scale 10 this is 5 real seconds and 50 simulated ones, so about 2500 fixed steps are
        // expected.
        for (int i = 0; i < 300; ++i) fast.step(k.frameTime);
        const auto steps = std::count(lines.begin(), lines.end(), "a.fixed");
        const double simulated = fast.time().time;
        EXPECT_NEAR(static_cast<double>(steps), simulated / 0.02, 1.5); // rounding may leave one in the accumulator
        // The fixed clock may trail the frame's clock by the part of a step not yet taken, at most
        // 0.02, plus some rounding.
        EXPECT_NEAR(fast.time().fixedTime, simulated, 0.03);
    }
}

TEST_F(LifecycleTest, ARealTimeHitchStillDropsTheBacklog) {
    engine.time().fixedDeltaTime = 0.02;
    make("a");
    take();
    frame(2.0); // a hundred steps due at time scale 1
    auto lines = take();
    // A frame at normal speed runs at most 8 of the 100 steps due.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.fixed"), 8);
    // One step for one step's time: the other 92 were dropped, not carried into this frame.
    frame(0.02);
    lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.fixed"), 1);
}

// Finding components by type keeps its answer between changes: every change that makes a component
// count or stop counting shows in the next answer, in scene order.
TEST_F(LifecycleTest, FindingComponentsSeesEveryChangeOfWhatCounts) {
    Probe& a = make("a");
    Probe& b = make("b");
    Probe& child = make("child", &b.gameObject());
    // Asks the scene afresh on each call and lists labels in the order returned, so a wrong order
    // fails just as a missing probe does.
    auto labels = [&](bool includeInactive = false) {
        std::vector<std::string> out;
        for (Probe* p : scene.findComponents<Probe>(includeInactive)) out.push_back(p->label);
        return out;
    };
    // Also makes the scene hold an answer before the first change, so the steps below test whether
    // it is renewed.
    EXPECT_EQ(labels(), (Lines{"a", "b", "child"}));
    struct Step {
        const char* what;
        std::function<void()> change;
        // What the search returns without and with inactive components. Disabling or hiding takes
        // a probe off the first list alone; destroying takes it off both.
        Lines counted, all;
    };
    Probe* late = nullptr;
    // The steps run in this order on the same scene and build on one another. a and b are
    // destroyed in the last two, so a step that uses them has to come earlier.
    const Step steps[] = {
        {"a disabled", [&] { a.setEnabled(false); }, {"b", "child"}, {"a", "b", "child"}},
        {"a enabled again", [&] { a.setEnabled(true); }, {"a", "b", "child"}, {"a", "b", "child"}},
        {"b's object hidden, its child with it", [&] { b.gameObject().setActive(false); }, {"a"}, {"a", "b", "child"}},
        {"b's object shown", [&] { b.gameObject().setActive(true); }, {"a", "b", "child"}, {"a", "b", "child"}},
        {"a component added", [&] { late = &make("late"); }, {"a", "b", "child", "late"}, {"a", "b", "child", "late"}},
        {"a component destroyed", [&] { scene.destroy(a); }, {"b", "child", "late"}, {"b", "child", "late"}},
        {"an object destroyed", [&] { scene.destroy(b.gameObject()); }, {"late"}, {"late"}},
    };
    for (const Step& s : steps) {
        // Both searches follow each change, so the answers with and without inactive components
        // must each be renewed.
        s.change();
        EXPECT_EQ(labels(), s.counted) << s.what;
        EXPECT_EQ(labels(true), s.all) << s.what;
    }
    (void)child;
    (void)late;
}

} // namespace
} // namespace bl
