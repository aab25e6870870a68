/*
 * Runs the engine's template library against real JSON files and checks what spawning, despawning,
 * lookup and validation leave in the scene and the log. The `Templates` fixture works on the
 * shared test asset folder, while the other tests write their own files into a `TempAssetDir` and
 * build an engine over it. In both, component classes are registered before a template is asked
 * for, because a file that names an unregistered class is rejected. Lifecycle order is observed
 * through the log lines that `Probe` components write, and mistakes through the file, object path,
 * component and field carried by `SceneError`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"
#include "tests/platform/LoaderTestComponents.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

using loadertest::Probe;

EngineConfig configFor(std::filesystem::path assetDir) {
    EngineConfig c;
    c.assetDir = std::move(assetDir);
    return c;
}

std::vector<std::string> probeLines(const Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.text.starts_with("probe ")) out.push_back(l.text);
    return out;
}

// Compares whole lines, so "probe start Shelf/crate" is not satisfied by "probe start
// Shelf/crate/Lid". The checks that a line is absent depend on this.
bool logged(const Log& log, const std::string& line) {
    for (const auto& l : log.lines())
        if (l.text == line) return true;
    return false;
}

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The test asset folder's templates (tests/platform/templates/crate.json: a root with a Probe and a
// child "Lid" with one, wired to each other).
class Templates : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the log, the registry and the scene start
    // fresh and no log line from another test can satisfy a check.
    Templates() : engine(configFor(BL_TEST_DIR "/platform")) {
        loadertest::registerLoaderTestComponents(engine.registry());
        scene = &engine.emptyScene();
    }
    Engine engine;
    Scene* scene = nullptr;
};

TEST_F(Templates, SpawnPlacesTheInstanceInWorldSpaceWakesNowAndStartsNextFrame) {
    GameObject& parent = scene->createObject("Shelf");
    // The parent is moved and turned so that world and local poses differ. If spawn took the pose
    // as local, the yaw would come out as 90 + 30 = 120 instead of the expected 30.
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    scene->activate(parent);

    const Template& crate = engine.templates().get("crate");
    EXPECT_TRUE(probeLines(engine.log()).empty()) << "checking a template must not wake it";

    GameObject& o = engine.templates().spawn(*scene, crate, {1, 2, 3}, Quat::euler(0, 30, 0), &parent);
    EXPECT_EQ(o.parent(), &parent);
    EXPECT_EQ(o.name(), "crate");
    EXPECT_EQ(o.tag(), "crate");
    expectNear(o.transform().position(), {1, 2, 3});
    expectNear(o.transform().eulerAngles(), {0, 30, 0});
    GameObject* lid = o.findChild("Lid");
    ASSERT_NE(lid, nullptr);
    expectNear(lid->transform().localPosition(), {0, 0.5f, 0});

    // The line includes the peer's path, so it can match only if the parent and the references
    // were already set when the component woke. The lid's peer is the root, which shows that links
    // between objects are in place by then too.
    EXPECT_TRUE(logged(engine.log(), "probe awake Shelf/crate peer=Shelf/crate"));
    EXPECT_TRUE(logged(engine.log(), "probe awake Shelf/crate/Lid peer=Shelf/crate"));
    EXPECT_FALSE(logged(engine.log(), "probe start Shelf/crate"));
    // One frame is enough for the start lines of both root and child; the check just before shows
    // that spawning alone did not write the root's.
    engine.step(1.0 / 60);
    EXPECT_TRUE(logged(engine.log(), "probe start Shelf/crate"));
    EXPECT_TRUE(logged(engine.log(), "probe start Shelf/crate/Lid"));
}

TEST_F(Templates, EachInstanceIsWiredToItsOwnObjects) {
    const Template& crate = engine.templates().get("crate");
    GameObject& a = engine.templates().spawn(*scene, crate, {0, 0, 0}, Quat{});
    GameObject& b = engine.templates().spawn(*scene, crate, {5, 0, 0}, Quat{});
    // Both instances exist before either is checked, so references left pointing at the template
    // or at the other instance would show up here. Only `spawnable` is shared: it holds the
    // address of the template itself.
    for (GameObject* o : {&a, &b}) {
        Probe* root = o->getComponent<Probe>();
        Probe* lid = o->findChild("Lid")->getComponent<Probe>();
        EXPECT_EQ(root->target, o->findChild("Lid"));
        EXPECT_EQ(root->peer, root);
        EXPECT_EQ(root->spawnable, &crate); // a template may refer to itself
        EXPECT_EQ(lid->target, o);
        EXPECT_EQ(lid->peer, root);
    }
}

TEST_F(Templates, ATemplateMadeFromAnotherKeepsItsOwnNameAndOverrides) {
    // bigcrate.json: the crate at twice the size, with count 9 and the lid pointing at itself.
    GameObject& o = engine.templates().spawn(*scene, engine.templates().get("bigcrate"), {}, Quat{});
    EXPECT_EQ(o.name(), "bigcrate");
    expectNear(o.transform().localScale(), {2, 2, 2});
    Probe* root = o.getComponent<Probe>();
    EXPECT_EQ(root->count, 9);
    EXPECT_EQ(root->target, o.findChild("Lid"));
    // In the plain crate the lid targets the root, so this proves the override took effect, while
    // the root's target above is still the one the crate defines.
    EXPECT_EQ(o.findChild("Lid")->getComponent<Probe>()->target, o.findChild("Lid"));
}

TEST_F(Templates, DespawnNowOrAfterADelay) {
    const Template& crate = engine.templates().get("crate");
    GameObject& now = engine.templates().spawn(*scene, crate, {}, Quat{});
    // Both instances are spawned as "crate"; distinct names let the log lines and `find` tell them
    // apart.
    now.setName("Now");
    GameObject& later = engine.templates().spawn(*scene, crate, {}, Quat{});
    later.setName("Later");
    engine.step(1.0 / 60);

    engine.templates().despawn(now);
    engine.templates().despawn(later, 0.5);
    EXPECT_TRUE(logged(engine.log(), "probe destroy Now"));
    EXPECT_TRUE(logged(engine.log(), "probe destroy Now/Lid"));
    EXPECT_EQ(scene->find("Now"), nullptr);

    // The delay counts from the despawn call. 24 frames give 0.4 s and 12 more give 0.6 s, so each
    // check is six frames away from the 0.5 s limit and rounding in the summed steps cannot tip
    // it.
    for (int i = 0; i < 24; ++i) engine.step(1.0 / 60); // 0.4 s
    EXPECT_NE(scene->find("Later"), nullptr);
    EXPECT_FALSE(logged(engine.log(), "probe destroy Later"));
    for (int i = 0; i < 12; ++i) engine.step(1.0 / 60); // 0.6 s
    EXPECT_EQ(scene->find("Later"), nullptr);
    EXPECT_TRUE(logged(engine.log(), "probe destroy Later"));
    EXPECT_EQ(scene->objects().size(), 0u);
}

TEST_F(Templates, MissingTemplatesAndNamesOutsideTheFolderAreNotFound) {
    // `find` answers null for a name it cannot resolve, while `get` throws an error naming the
    // file that was expected.
    EXPECT_EQ(engine.templates().find("nosuch"), nullptr);
    EXPECT_EQ(engine.templates().find("../scenes/fixture"), nullptr);
    EXPECT_EQ(engine.templates().find(""), nullptr);
    try {
        engine.templates().get("nosuch");
        FAIL() << "get found a missing template";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file(), (engine.templates().dir() / "nosuch.json").string());
    }
}

// A broken template file is reported against its own file, on every use.
struct BrokenTemplateCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files; // templates/NAME.json
    const char* use;                                        // the template asked for
    const char* file;                                       // where the mistake is reported
    // The defaults are expectations too: object, component and field are compared for equality, so
    // an omitted one must be empty in the error. The message is only searched for, so an empty one
    // would match anything.
    const char* object = "";
    const char* component = "";
    const char* field = "";
    const char* message = "";
};

std::ostream& operator<<(std::ostream& os, const BrokenTemplateCase& c) { return os << c.name; }

const BrokenTemplateCase kBrokenTemplates[] = {
    {.name = "unknown_field",
     .files = {{"bad", R"({"children": [{"name": "Leg", "components": [{"type": "Probe", "nope": 1}]}]})"}},
     .use = "bad", .file = "bad", .object = "bad/Leg", .component = "Probe", .field = "nope", .message = "unknown field"},
    {.name = "reference_climbs_out",
     .files = {{"bad", R"({"components": [{"type": "Probe", "target": {"ref": "../Outside"}}]})"}},
     .use = "bad", .file = "bad", .object = "bad", .component = "Probe", .field = "target",
     .message = "climbs out of the template"},
    {.name = "dangling_reference",
     .files = {{"bad", R"({"components": [{"type": "Probe", "target": {"ref": "Lid"}}]})"}},
     .use = "bad", .file = "bad", .object = "bad", .component = "Probe", .field = "target",
     .message = "no object at 'Lid'"},
    {.name = "contains_itself",
     .files = {{"loop", R"({"children": [{"template": "loop", "name": "Inner"}]})"}},
     .use = "loop", .file = "loop", .object = "loop/Inner", .message = "template 'loop' contains itself"},
    {.name = "contain_each_other",
     .files = {{"a", R"({"children": [{"template": "b", "name": "B"}]})"},
               {"b", R"({"children": [{"template": "a", "name": "A"}]})"}},
     .use = "a", .file = "a", .object = "a/B", .message = "contains itself"},
    {.name = "missing_nested_template",
     .files = {{"bad", R"({"children": [{"template": "gone", "name": "G"}]})"}},
     .use = "bad", .file = "bad", .object = "bad/G", .message = "no template 'gone'"},
    {.name = "not_an_object",
     .files = {{"bad", R"([1, 2, 3])"}},
     .use = "bad", .file = "bad", .message = "a template file holds one object"},
    {.name = "bad_json",
     .files = {{"bad", "{\n\"components\": [\n}"}},
     .use = "bad", .file = "bad", .message = "line 3, column"},
};

class BrokenTemplate : public ::testing::TestWithParam<BrokenTemplateCase> {};

TEST_P(BrokenTemplate, IsReportedAgainstItsFileEveryTime) {
    const BrokenTemplateCase& c = GetParam();
    TempAssetDir assets;
    for (const auto& [name, text] : c.files) assets.write(std::string("templates/") + name + ".json", text);
    Engine engine(configFor(assets.path()));
    loadertest::registerLoaderTestComponents(engine.registry());
    engine.emptyScene();

    std::string first;
    // The second attempt must throw the same text as the first. A failed load remembered as
    // missing would return null instead and reach `FAIL`.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            engine.templates().find(c.use);
            FAIL() << "the broken template was accepted";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), (assets.path() / "templates" / (std::string(c.file) + ".json")).string()) << e.what();
            EXPECT_EQ(e.objectPath(), c.object) << e.what();
            EXPECT_EQ(e.component(), c.component) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
            if (attempt == 0) first = e.what();
            else EXPECT_EQ(e.what(), first);
        }
    }
    EXPECT_THROW(engine.templates().get(c.use), SceneError);
    EXPECT_TRUE(engine.scene()->objects().empty());
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the table.
INSTANTIATE_TEST_SUITE_P(Table, BrokenTemplate, ::testing::ValuesIn(kBrokenTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateValidation, ValidateAllReportsEachBrokenTemplateOnceInNameOrder) {
    TempAssetDir assets;
    assets.write("templates/good.json", R"({"components": [{"type": "Probe", "target": {"ref": "."}}]})");
    // bad_b is written before bad_a, so the order expected below cannot come from creation order.
    // The text file must not be counted, as only two errors are expected.
    auto badB = assets.write("templates/bad_b.json", R"({"components": [{"type": "Lamp"}]})");
    auto badA = assets.write("templates/bad_a.json", "{ oops");
    assets.write("templates/notes.txt", "not a template");
    Engine engine(configFor(assets.path()));
    loadertest::registerLoaderTestComponents(engine.registry());

    auto errors = engine.templates().validateAll();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with(badA.string() + ": parse error")) << errors[0];
    EXPECT_TRUE(errors[1].starts_with(badB.string() + ": object 'bad_b', component 'Lamp'")) << errors[1];
    EXPECT_NE(engine.templates().find("good"), nullptr);
}

TEST(TemplateValidation, AFailedSpawnLeavesNothingInTheScene) {
    // A template checked by one engine and spawned through another that lacks its component class:
    // the build fails half way, and the half-built instance must not stay in the scene.
    TempAssetDir assets;
    assets.write("templates/t.json", R"({"children": [{"name": "A", "components": [{"type": "Probe", "count": 1}]}]})");
    Engine engine(configFor(assets.path()));
    loadertest::registerLoaderTestComponents(engine.registry());
    Scene& scene = engine.emptyScene();
    // The reference comes from the first engine's library, so that engine has to stay alive while
    // the other one spawns from it.
    const Template& t = engine.templates().get("t");

    Engine other(configFor(assets.path())); // no test classes registered
    Scene& otherScene = other.emptyScene();
    EXPECT_THROW(other.templates().spawn(otherScene, t, {}, Quat{}), SceneError);
    EXPECT_TRUE(otherScene.objects().empty());
    EXPECT_TRUE(scene.objects().empty());
}

} // namespace
} // namespace bl
