// Generational references: a Ref reads null once its target is freed, also when a new object or
// component later takes the same address, and it costs the scene nothing to destroy what it points at.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/EventBinding.h"
#include "tests/platform/LoaderTestComponents.h"

namespace bl {
namespace {

class Spot : public Component {
    BL_COMPONENT(Spot)
public:
    int id = 0;
    void Bump() { ++id; }
};
BL_DEFINE_TYPE(Spot)
void Spot::describe(TypeBuilder<Spot>& t) {
    t.field("id", &Spot::id);
    t.operation("Bump", &Spot::Bump);
}

// Runs a hook in its frame step.
class Hook : public Component {
    BL_COMPONENT(Hook)
public:
    std::function<void()> onUpdate;
    void update() override {
        if (onUpdate) onUpdate();
    }
};
BL_DEFINE_TYPE(Hook)
void Hook::describe(TypeBuilder<Hook>&) {}

// Only declared: a Ref to it can still be stored, copied and compared.
class NeverDefined;
struct HoldsUndefined {
    Ref<NeverDefined> ref;
    std::vector<Ref<NeverDefined>> refs;
};

struct RefTest : ::testing::Test {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();

    GameObject& make(const char* name, GameObject* parent = nullptr) {
        GameObject& o = scene.createObject(name, parent);
        o.addComponent<Spot>();
        scene.activate(o);
        return o;
    }
};

TEST_F(RefTest, ReadsNullOnceTheObjectIsDestroyedAndNotBefore) {
    GameObject& parent = make("parent");
    GameObject& child = make("child", &parent);
    Ref<GameObject> toParent = &parent;
    Ref<GameObject> toChild = &child;
    Ref<Spot> toChildSpot = child.getComponent<Spot>();
    Ref<Transform> toChildTransform = &child.transform();
    GameObject& holder = scene.createObject("holder");
    bool destroyed = false;
    holder.addComponent<Hook>().onUpdate = [&] {
        // Destroyed during a phase: still there for the rest of it, gone at its end.
        if (std::exchange(destroyed, true)) return;
        scene.destroy(parent);
        EXPECT_EQ(toChild, &child);
        EXPECT_NE(toChildSpot, nullptr);
    };
    scene.activate(holder);
    engine.step(1.0 / 60); // starts the holder
    engine.step(1.0 / 60); // its frame destroys the tree
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(toParent, nullptr);
    EXPECT_EQ(toChild, nullptr); // went with its parent
    EXPECT_EQ(toChildSpot, nullptr);
    EXPECT_EQ(toChildTransform, nullptr);
    EXPECT_FALSE(toChild);
    EXPECT_EQ(toChild.get(), nullptr);
}

TEST_F(RefTest, ACopyAndADerivedToBaseRefShareTheTargetsLife) {
    GameObject& o = make("o");
    Ref<Spot> spot = o.getComponent<Spot>();
    Ref<Component> asComponent = spot;
    std::vector<Ref<Spot>> copies(3, spot);
    EXPECT_EQ(asComponent, static_cast<Component*>(o.getComponent<Spot>()));
    EXPECT_EQ(spot->id, 0);
    scene.destroy(o);
    EXPECT_EQ(asComponent, nullptr);
    for (const auto& c : copies) EXPECT_EQ(c, nullptr);
}

TEST_F(RefTest, AComponentRefDiesWithItsComponentAloneWhileTheObjectLivesOn) {
    GameObject& o = make("o");
    Spot& second = o.addComponent<Spot>();
    Ref<Spot> first = o.getComponent<Spot>();
    Ref<Spot> toSecond = &second;
    Ref<GameObject> object = &o;
    scene.destroy(*first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(toSecond, &second);
    EXPECT_EQ(object, &o);
}

// The same address, a new life: the old Ref must not take the newcomer for its target.
TEST_F(RefTest, ANewTargetAtTheOldAddressIsNotTheOldTarget) {
    std::optional<Spot> spot;
    spot.emplace();
    Ref<Spot> old = &*spot;
    const Spot* address = &*spot;
    spot.reset();
    spot.emplace(); // std::optional builds in place: the same address
    ASSERT_EQ(&*spot, address);
    EXPECT_EQ(old, nullptr);
    EXPECT_NE(old, &*spot);
    Ref<Spot> fresh = &*spot;
    EXPECT_EQ(fresh, &*spot);

    std::optional<GameObject> object;
    object.emplace(scene, "first");
    Ref<GameObject> oldObject = &*object;
    object.reset();
    object.emplace(scene, "second");
    EXPECT_EQ(oldObject, nullptr);
}

TEST_F(RefTest, AnObjectBuiltWhereADestroyedOneLayStillLeavesItsRefsNull) {
    // Destroy objects, then build until one lands at a freed address (the allocator usually hands the
    // last freed block out again; a sanitizer's quarantine may not).
    std::vector<Ref<GameObject>> refs;
    std::vector<const GameObject*> addresses;
    for (int i = 0; i < 8; ++i) {
        GameObject& o = make("gone");
        refs.emplace_back(&o);
        addresses.push_back(&o);
    }
    for (const auto& r : refs) scene.destroy(*r.get());
    bool reused = false;
    for (int i = 0; i < 200 && !reused; ++i) {
        GameObject& o = make("newcomer");
        for (std::size_t k = 0; k < addresses.size(); ++k)
            if (addresses[k] == &o) {
                reused = true;
                EXPECT_EQ(refs[k], nullptr);
                EXPECT_NE(refs[k], &o);
            }
    }
    for (const auto& r : refs) EXPECT_EQ(r, nullptr);
    if (!reused) GTEST_LOG_(INFO) << "no address was reused; the token-level test covers reuse";
}

TEST_F(RefTest, ListsKeepNullEntriesThatTheFieldTableLeavesOutAndDropExpiredRemoves) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    GameObject& c = make("c");
    GameObject& holder = scene.createObject("holder");
    auto& probe = holder.addComponent<loadertest::Probe>();
    scene.activate(holder);
    probe.targets = {&a, &b, &c};
    scene.destroy(b);
    ASSERT_EQ(probe.targets.size(), 3u);
    EXPECT_EQ(probe.targets[1], nullptr);
    int live = 0;
    for (GameObject* t : probe.targets)
        if (t) ++live;
    EXPECT_EQ(live, 2);
    const FieldInfo* f = probe.typeInfo()->field("targets");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->get(probe), Value(ValueList{Value(&a), Value(&c)}));
    dropExpired(probe.targets);
    ASSERT_EQ(probe.targets.size(), 2u);
    EXPECT_EQ(probe.targets[0], &a);
    EXPECT_EQ(probe.targets[1], &c);
}

TEST_F(RefTest, ReferenceFieldsReadAndWriteThroughTheFieldTableAsPointers) {
    GameObject& a = make("a");
    GameObject& holder = scene.createObject("holder");
    auto& probe = holder.addComponent<loadertest::Probe>();
    scene.activate(holder);
    const TypeInfo& type = *probe.typeInfo();
    EXPECT_EQ(type.field("target")->kind, FieldKind::ObjectRef);
    EXPECT_EQ(type.field("peer")->kind, FieldKind::ComponentRef);
    EXPECT_EQ(type.field("peer")->refType, "Probe");
    EXPECT_EQ(type.field("targets")->elementKind, FieldKind::ObjectRef);
    EXPECT_EQ(type.field("target")->set(probe, Value(&a)), "");
    EXPECT_EQ(probe.target, &a);
    EXPECT_EQ(type.field("target")->get(probe), Value(&a));
    // A component reference given an object takes that object's component, and refuses one without.
    EXPECT_EQ(type.field("peer")->set(probe, Value(&holder)), "");
    EXPECT_EQ(probe.peer, &probe);
    EXPECT_NE(type.field("peer")->set(probe, Value(&a)), "");
    scene.destroy(a);
    EXPECT_EQ(type.field("target")->get(probe), Value(static_cast<GameObject*>(nullptr)));
}

// A widget's event binding whose target went says so instead of calling into freed memory.
TEST_F(RefTest, AnEventBindingToADestroyedTargetFailsWithoutCalling) {
    GameObject& o = make("o");
    EventBinding binding;
    binding.target = o.getComponent<Spot>();
    binding.method = "Bump";
    EXPECT_EQ(binding.fire(), "");
    EXPECT_EQ(o.getComponent<Spot>()->id, 1);
    EXPECT_FALSE(binding.target.expired());
    scene.destroy(o);
    EXPECT_TRUE(binding.target.expired());
    EXPECT_EQ(binding.fire(), "binding to Bump: the target was destroyed");
    binding.target = nullptr;
    EXPECT_FALSE(binding.target.expired());
    EXPECT_EQ(binding.fire(), "binding to Bump has no target");
}

TEST(RefStorage, AnIncompleteTypeCanBeHeldCopiedAndCompared) {
    HoldsUndefined h;
    h.refs.resize(2);
    HoldsUndefined copy = h;
    EXPECT_EQ(copy.ref, nullptr);
    EXPECT_TRUE(copy.refs[1] == nullptr);
    EXPECT_EQ(copy.ref.get(), nullptr);
}

// Nothing of an unloaded scene stays reachable: Refs made into it read null once it is gone.
TEST(RefAcrossScenes, AReloadLeavesNoRefIntoTheOldSceneAlive) {
    EngineConfig config;
    config.assetDir = BL_TEST_DIR "/platform";
    Engine engine(std::move(config));
    loadertest::registerLoaderTestComponents(engine.registry());
    engine.scenes().loadNow(0);
    Scene* first = engine.scene();
    ASSERT_NE(first, nullptr);
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<loadertest::Probe>> probes;
    for (const auto& o : first->objects()) {
        objects.emplace_back(o.get());
        if (auto* p = o->getComponent<loadertest::Probe>()) probes.emplace_back(p);
    }
    ASSERT_FALSE(probes.empty());
    Ref<loadertest::Probe> wired = probes.front()->peer; // a Ref the loader made
    ASSERT_NE(wired, nullptr);
    engine.scenes().loadNow(0); // the same file again: addresses may well repeat
    for (const auto& o : objects) EXPECT_EQ(o, nullptr);
    for (const auto& p : probes) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(wired, nullptr);
    for (const auto& o : engine.scene()->objects())
        for (const auto& c : o->components())
            if (auto* p = dynamic_cast<loadertest::Probe*>(c.get())) {
                if (p->peer) {
                    EXPECT_EQ(&p->peer->scene(), engine.scene());
                }
                if (p->target) {
                    EXPECT_EQ(&p->target->scene(), engine.scene());
                }
            }
}

} // namespace
} // namespace bl
