/*
 * Loads scene files through engine.scenes().loadNow() and checks both outcomes: a good file
 * becomes a wired and awake scene, and a faulty one throws a SceneError naming the place while the
 * earlier scene stays live. The fixture tests each load the same scene file into a new engine. The
 * failure tests write small asset folders of their own. In both, component types are registered
 * before the load, because the files refer to components by class name. Further tests probe the
 * nesting limit and the wording of the errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "tests/platform/LoaderTestComponents.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

using loadertest::Marker;
using loadertest::Probe;
using loadertest::RedMarker;

EngineConfig configFor(std::filesystem::path assetDir) {
    EngineConfig c;
    c.assetDir = std::move(assetDir);
    return c;
}

// Keeps the lines in the order they were logged and leaves out other messages, so a test can
// compare the exact sequence of wake-ups.
std::vector<std::string> probeLines(const Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.text.starts_with("probe ")) out.push_back(l.text);
    return out;
}

// Allows 1e-4 per axis, since angles worked out from a rotation are seldom exact.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// tests/platform/scenes/fixture.json, loaded as scene 0 of the test asset folder.
class FixtureScene : public ::testing::Test {
protected:
    // Runs for each test, so no test sees another's changes. Registration has to come before
    // loadNow(), or the loader meets the class name Probe as unknown and throws.
    FixtureScene() : engine(configFor(BL_TEST_DIR "/platform")) {
        loadertest::registerLoaderTestComponents(engine.registry());
        engine.scenes().loadNow(0);
        scene = engine.scene();
    }
    // By path from the roots, active or not (Scene::find sees active objects only).
    GameObject& object(std::string_view path) {
        // The part before the first slash is matched against the roots and the rest goes to
        // findChild() in one piece: "Back/Crate1/Lid" picks the root "Back", then looks for
        // "Crate1/Lid" below it. Without a slash, substr(0, npos) is the whole path.
        auto slash = path.find('/');
        for (auto* r : scene->roots()) {
            if (r->gameObject().name() != path.substr(0, slash)) continue;
            GameObject* o = slash == std::string_view::npos ? &r->gameObject() : r->gameObject().findChild(path.substr(slash + 1));
            // A root with the right name but without the child does not end the search, as another
            // root may share its name.
            if (o) return *o;
        }
        throw std::runtime_error("no object " + std::string(path));
    }
    // The component pointer is dereferenced unchecked, so the path must name an object that has a
    // Probe.
    Probe& probe(std::string_view path) { return *object(path).getComponent<Probe>(); }

    Engine engine;
    // Does not own the scene. It is read once after the load, so a test that loads again through
    // this engine must fetch it anew.
    Scene* scene = nullptr;
};

TEST_F(FixtureScene, BuildsHierarchyTagsLayersAndLocalTransforms) {
    // ASSERT rather than EXPECT, because the lines below index the list and must not run if it is
    // shorter.
    ASSERT_EQ(scene->roots().size(), 3u);
    EXPECT_EQ(scene->roots()[0]->gameObject().name(), "Hall");
    EXPECT_EQ(scene->roots()[1]->gameObject().name(), "Signs");
    EXPECT_EQ(scene->roots()[2]->gameObject().name(), "Back");
    EXPECT_EQ(scene->number(), 0);

    GameObject& hall = object("Hall");
    EXPECT_EQ(hall.tag(), "hall");
    EXPECT_EQ(hall.layer(), 2);
    expectNear(hall.transform().localPosition(), {1, 2, 3});
    expectNear(hall.transform().localEulerAngles(), {0, 90, 0});
    expectNear(hall.transform().localScale(), {2, 2, 2});

    GameObject& door = object("Hall/Door");
    EXPECT_EQ(door.parent(), &hall);
    EXPECT_EQ(door.tag(), "door");
    EXPECT_FALSE(door.activeSelf());
    EXPECT_FALSE(door.activeInHierarchy());
    // The object's active flag and the component's enabled flag are separate settings, and the
    // door has both off.
    EXPECT_FALSE(door.getComponent<Probe>()->enabled());
    EXPECT_TRUE(hall.getComponent<Probe>()->enabled());

    // Back has two children named Shelf and the crate instance, in file order.
    GameObject& back = object("Back");
    ASSERT_EQ(back.transform().childCount(), 3);
    // Two children share the name Shelf, so the tag is what shows that the second one in the file
    // is also second here.
    EXPECT_EQ(back.transform().child(1)->gameObject().tag(), "second shelf");
    EXPECT_EQ(back.transform().child(2)->gameObject().name(), "Crate1");
}

TEST_F(FixtureScene, SetsFieldsOfEveryKindIncludingForwardReferences) {
    Probe& p = probe("Hall");
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, 7);
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_EQ(p.label, "front hall");
    expectNear(p.offset, {0.5f, -1, 4});
    expectNear(p.turn.eulerAngles(), {0, 45, 0});
    EXPECT_FLOAT_EQ(p.tint.r, 1);
    EXPECT_FLOAT_EQ(p.tint.g, 0.5f);
    EXPECT_FLOAT_EQ(p.tint.b, 0);
    EXPECT_FLOAT_EQ(p.tint.a, 1);
    EXPECT_EQ(p.counts, (std::vector<int>{3, 1, 2}));

    // Objects declared later in the file; with duplicate names the first sibling wins.
    EXPECT_EQ(p.target, &object("Back").transform().child(0)->gameObject());
    EXPECT_EQ(p.peer, &probe("Back"));
    // The addresses are compared: the field refers to the library's own template object, not to a
    // copy of it.
    EXPECT_EQ(p.spawnable, &engine.templates().get("crate"));
    ASSERT_EQ(p.targets.size(), 3u);
    EXPECT_EQ(p.targets[0], &object("Signs"));
    EXPECT_EQ(p.targets[1], &object("Hall/Door"));
    // A null entry keeps its place in the list, which is why three targets are counted above.
    EXPECT_EQ(p.targets[2], nullptr);
    // A reference inside a map arrives as an object.
    EXPECT_EQ(p.link.target, &object("Hall/Door"));
    EXPECT_EQ(p.link.note, "front");
    // "../" from the door is the hall.
    EXPECT_EQ(probe("Hall/Door").peer, &p);
}

TEST_F(FixtureScene, ComponentReferencesPickTheNamedOrTheFirstMatchingComponent) {
    ASSERT_NE(probe("Hall").marker, nullptr);
    // The field is a reference to a Marker, so the cast is needed to show that the object behind
    // it is really the derived class.
    EXPECT_NE(dynamic_cast<RedMarker*>(probe("Hall").marker.get()), nullptr);
    EXPECT_EQ(probe("Hall").marker->color, "red");
    ASSERT_NE(probe("Back").marker, nullptr);
    EXPECT_EQ(probe("Back").marker->color, "plain");
}

// References written in a template must lead into the copy made from it. Below, &lid and &root are
// objects of this instance, so a reference still aimed at the library's template would fail the
// comparison.
TEST_F(FixtureScene, TemplateInstanceTakesOverridesAndWiresInsideItself) {
    GameObject& crate = object("Back/Crate1");
    EXPECT_EQ(crate.tag(), "box");
    expectNear(crate.transform().localPosition(), {0, 1, 0});
    GameObject& lid = object("Back/Crate1/Lid");
    expectNear(lid.transform().localPosition(), {0, 0.5f, 0});

    Probe& root = probe("Back/Crate1");
    EXPECT_EQ(root.count, 42);     // "set" wins over the template's 1
    EXPECT_EQ(root.target, &lid);  // "Lid" from the template's root, not from the scene's roots
    EXPECT_EQ(root.peer, &root);   // "." is the root itself
    EXPECT_EQ(root.spawnable, &engine.templates().get("crate"));

    Probe& lidProbe = probe("Back/Crate1/Lid");
    EXPECT_EQ(lidProbe.label, "open");
    EXPECT_EQ(lidProbe.target, &object("Signs")); // a scene's override resolves from the scene's roots
    EXPECT_EQ(lidProbe.peer, &root);
}

TEST_F(FixtureScene, WakesInSceneOrderAfterEverythingIsWired) {
    // The door is inactive and does not wake; checking the crate template woke nothing.
    EXPECT_EQ(probeLines(engine.log()), (std::vector<std::string>{
                                            "probe awake Hall peer=Back",
                                            "probe awake Back peer=Hall",
                                            "probe awake Back/Crate1 peer=Back/Crate1",
                                            "probe awake Back/Crate1/Lid peer=Back/Crate1",
                                        }));
}

// An empty string means that the part is absent, and its label and comma disappear with it:
// without a component, the text goes from the object straight to the field.
TEST(SceneError, WhatNamesOnlyThePartsGiven) {
    EXPECT_STREQ(SceneError("a.json", "A/B", "C", "f", "bad").what(), "a.json: object 'A/B', component 'C', field 'f': bad");
    EXPECT_STREQ(SceneError("a.json", "A", "", "position", "bad").what(), "a.json: object 'A', field 'position': bad");
    EXPECT_STREQ(SceneError("a.json", "bad").what(), "a.json: bad");
}

// A broken scene stops the load with the place of the mistake; the scene playing before stays.
struct BrokenCase {
    const char* name;
    const char* scene;                                            // scenes/broken.json
    std::vector<std::pair<const char*, const char*>> templates = {}; // templates/NAME.json
    // The defaults describe the common case, scene 0 of a list that holds broken.json alone. A row
    // names just what differs, and its designated initialisers must follow the declaration order
    // of these members.
    int number = 0;
    const char* list = R"(["broken.json"])";                      // scenes/scenes.json
    const char* file = "scenes/broken.json";
    // object, component and field are compared whole, so leaving one empty demands that the error
    // names no such part. message is searched for inside the error's message, so a fragment is
    // enough.
    const char* object = "";
    const char* component = "";
    const char* field = "";
    const char* message = "";
};

// gtest prints a failing parameter with this operator. Without it the report would show the bytes
// of the struct.
std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.name; }

// Root and child both carry a Probe, so an override can aim at either: "Probe.nope" at the root,
// "Lid:Probe.flag" at the child.
constexpr const char* kBox = R"({"components": [{"type": "Probe"}], "children": [{"name": "Lid", "components": [{"type": "Probe"}]}]})";

// A fault inside a list or map is reported under the outer field: "counts" for a bad item, "link"
// for a bad target within it. An object without a name is placed by its index, as in
// "Room/children[0]". In an override key, the path before the colon is joined to the instance's
// own, so "Lidd:Probe.count" on Box is reported at "Box/Lidd".
const BrokenCase kBrokenCases[] = {
    {.name = "unknown_component",
     .scene = R"({"objects": [{"name": "Room", "children": [{"name": "Lamp", "components": [{"type": "Lamp"}]}]}]})",
     .object = "Room/Lamp", .component = "Lamp", .message = "unknown component class"},
    {.name = "unknown_field",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "speeed": 2}]}]})",
     .object = "Room", .component = "Probe", .field = "speeed", .message = "unknown field"},
    {.name = "wrong_type",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "count": "three"}]}]})",
     .object = "Room", .component = "Probe", .field = "count", .message = "expected a whole number, found string"},
    {.name = "wrong_type_in_list",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "counts": [1, "two"]}]}]})",
     .object = "Room", .component = "Probe", .field = "counts", .message = "item 1"},
    {.name = "wrong_enabled",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "enabled": 1}]}]})",
     .object = "Room", .component = "Probe", .field = "enabled", .message = "expected true or false"},
    {.name = "bad_position",
     .scene = R"({"objects": [{"name": "Room", "children": [{"name": "Box", "position": [1, 2]}]}]})",
     .object = "Room/Box", .field = "position", .message = "expected [x, y, z]"},
    {.name = "misspelt_object_key",
     .scene = R"({"objects": [{"name": "Room", "postion": [1, 2, 3]}]})",
     .object = "Room", .message = "unknown key 'postion'"},
    {.name = "object_without_name",
     .scene = R"({"objects": [{"name": "Room", "children": [{"tag": "x"}]}]})",
     .object = "Room/children[0]", .message = "needs a \"name\""},
    {.name = "dangling_reference",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "target": {"ref": "Room/Nowhere"}}]}]})",
     .object = "Room", .component = "Probe", .field = "target", .message = "no object at 'Room/Nowhere'"},
    {.name = "dangling_relative_reference",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "target": {"ref": "../Up"}}]}]})",
     .object = "Room", .component = "Probe", .field = "target", .message = "no object at '../Up'"},
    {.name = "dangling_reference_in_map",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "link": {"target": {"ref": "Ghost"}}}]}]})",
     .object = "Room", .component = "Probe", .field = "link", .message = "no object at 'Ghost'"},
    {.name = "referenced_object_lacks_component",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "peer": {"ref": "Plain"}}]}, {"name": "Plain"}]})",
     .object = "Room", .component = "Probe", .field = "peer", .message = "object Plain has no Probe"},
    {.name = "named_component_missing",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "marker": {"ref": "Plain", "component": "RedMarker"}}]}, {"name": "Plain"}]})",
     .object = "Room", .component = "Probe", .field = "marker", .message = "object 'Plain' has no RedMarker"},
    {.name = "named_component_of_wrong_class",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "marker": {"ref": "Room", "component": "Probe"}}]}]})",
     .object = "Room", .component = "Probe", .field = "marker", .message = "is not a Marker"},
    {.name = "missing_template_reference",
     .scene = R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "spawnable": {"template": "nosuch"}}]}]})",
     .object = "Room", .component = "Probe", .field = "spawnable", .message = "no template 'nosuch'"},
    {.name = "missing_template_instance",
     .scene = R"({"objects": [{"name": "Room", "children": [{"template": "nosuch", "name": "Box"}]}]})",
     .object = "Room/Box", .message = "no template 'nosuch'"},
    {.name = "broken_template_instance",
     .scene = R"({"objects": [{"template": "bad", "name": "Box"}]})",
     .templates = {{"bad", R"({"components": [{"type": "Probe", "nope": 1}]})"}},
     .object = "Box",
     .message = "template 'bad' is broken: "},
    {.name = "override_of_unknown_field",
     .scene = R"({"objects": [{"template": "box", "name": "Box", "set": {"Probe.nope": 1}}]})",
     .templates = {{"box", kBox}},
     .object = "Box", .component = "Probe", .field = "nope", .message = "unknown field"},
    {.name = "override_of_missing_child",
     .scene = R"({"objects": [{"template": "box", "name": "Box", "set": {"Lidd:Probe.count": 1}}]})",
     .templates = {{"box", kBox}},
     .object = "Box/Lidd", .component = "Probe", .field = "count", .message = "template 'box' has no object at 'Lidd'"},
    {.name = "override_of_wrong_type",
     .scene = R"({"objects": [{"template": "box", "name": "Box", "set": {"Lid:Probe.flag": 3}}]})",
     .templates = {{"box", kBox}},
     .object = "Box/Lid", .component = "Probe", .field = "flag", .message = "expected true or false"},
    {.name = "bad_json",
     .scene = "{\n  \"objects\": [ {\"name\": \"Room\",, } ]\n}",
     .message = "line 2, column"},
    {.name = "not_a_scene", .scene = "[1, 2]", .message = "a scene file must be"},
    {.name = "unknown_scene_number",
     .scene = R"({"objects": []})", .number = 5, .file = "scenes/scenes.json", .message = "no scene number 5"},
    {.name = "scene_list_not_a_list",
     .scene = R"({"objects": []})", .list = R"({"0": "broken.json"})", .file = "scenes/scenes.json",
     .message = "expected a list of scene files"},
    {.name = "scene_file_missing",
     .scene = R"({"objects": []})", .list = R"(["gone.json"])", .file = "scenes/gone.json", .message = "cannot read"},
};

class BrokenScene : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScene, StopsTheLoadNamingFileObjectComponentAndField) {
    const BrokenCase& c = GetParam();
    // Each row gets a folder of its own, so a template written for one row cannot make another
    // row's missing template appear.
    TempAssetDir assets;
    assets.write("scenes/scenes.json", c.list);
    assets.write("scenes/broken.json", c.scene);
    for (const auto& [name, text] : c.templates) assets.write(std::string("templates/") + name + ".json", text);

    Engine engine(configFor(assets.path()));
    loadertest::registerLoaderTestComponents(engine.registry());
    // Starts a scene numbered 42, which no row asks for, so the checks at the end can tell the old
    // scene from anything the failed load might have left.
    engine.emptyScene(42);

    try {
        engine.scenes().loadNow(c.number);
        // FAIL() records the failure and returns from the test; it does not throw, so the handler
        // below never sees it. An exception of another type passes the handler too, and gtest
        // reports it as a failure.
        FAIL() << "the load went through";
    } catch (const SceneError& e) {
        const std::string what = e.what();
        // The mistake may lie in the scene list as well as in the scene itself, so the full path
        // is compared with the file the row names.
        EXPECT_EQ(e.file(), (assets.path() / c.file).string()) << what;
        EXPECT_EQ(e.objectPath(), c.object) << what;
        EXPECT_EQ(e.component(), c.component) << what;
        EXPECT_EQ(e.field(), c.field) << what;
        EXPECT_NE(e.message().find(c.message), std::string::npos) << what;
        EXPECT_TRUE(what.starts_with(e.file() + ": ")) << what;
        // Each part the row gives must appear in what() with its label and quotes, such as "object
        // 'Room/Box'". *name is zero for an empty string, which skips the parts the row leaves
        // out.
        for (auto [part, name] : {std::pair{"object '", c.object}, {"component '", c.component}, {"field '", c.field}}) {
            if (*name) {
                EXPECT_NE(what.find(std::string(part) + name + "'"), std::string::npos) << what;
            }
        }
    }
    // Nothing of the failed load went live, and the old scene still plays.
    ASSERT_NE(engine.scene(), nullptr);
    EXPECT_EQ(engine.scene()->number(), 42);
    // The scene object and the manager keep their numbers separately, and both must still say 42.
    // A load left pending, or a probe line from a component that woke, would also mean that the
    // failed load had left a trace.
    EXPECT_EQ(engine.scenes().currentNumber(), 42);
    EXPECT_FALSE(engine.scenes().loading());
    EXPECT_TRUE(probeLines(engine.log()).empty());
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, BrokenScene, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Nesting in a scene file: up to the limit the loader walks it all; past it (and far past it) the
// load stops with the file and the place, before the parser or the loader recurse into it.
struct NestingCase {
    const char* name;
    int childLevels; // objects nested as children, the file's brackets opening 2 * levels + 1 deep
    int listDepth;   // or a field's value in lists this deep, the brackets opening 5 + depth deep
    bool refused;
};

std::string nestedScene(const NestingCase& c) {
    // One of the two depths is used per case: a positive childLevels selects nested objects and
    // listDepth is then ignored.
    if (c.childLevels > 0) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < c.childLevels; ++i) text += R"({"name": "L", "children": [)";
        // The loop leaves an open children list after the last object. Cutting it off lets the
        // deepest object close with a single brace, and each object around it with a bracket and a
        // brace. Two levels give {"objects": [{"name": "L", "children": [{"name": "L"}]}]}.
        text.resize(text.size() - std::string(R"(, "children": [)").size());
        text += "}";
        for (int i = 1; i < c.childLevels; ++i) text += "]}";
        return text + "]}";
    }
    // A depth of 2 writes the value [[]], so the innermost list is empty and the depth is exactly
    // the number asked for.
    return R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "counts": )" +
           std::string(static_cast<std::size_t>(c.listDepth), '[') + std::string(static_cast<std::size_t>(c.listDepth), ']') +
           "}]}]}";
}

TEST(SceneNesting, IsWalkedUpToTheLimitAndRefusedPastIt) {
    // The limit is 512 open brackets. 255 levels of children open 2 * 255 + 1 = 511 and 256 open
    // 513, so objects step over the limit itself. Lists can meet it: 5 + 507 = 512 is accepted as
    // depth, and 5 + 508 = 513 is refused.
    const NestingCase cases[] = {
        {"children below the limit", 255, 0, false},
        {"children just past the limit", 256, 0, true},
        {"children far past the limit", 7000, 0, true},
        {"lists at the limit", 0, 507, false},
        {"lists just past the limit", 0, 508, true},
        {"lists far past the limit", 0, 15000, true},
    };
    for (const NestingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempAssetDir assets;
        assets.write("scenes/scenes.json", R"(["deep.json"])");
        const auto file = assets.write("scenes/deep.json", nestedScene(c));
        Engine engine(configFor(assets.path()));
        loadertest::registerLoaderTestComponents(engine.registry());
        // Three outcomes occur. The shallower children load, the cases past the limit stop with
        // the depth error, and the 507 lists pass the depth check but are then refused as a value
        // for counts.
        try {
            engine.scenes().loadNow(0);
            EXPECT_FALSE(c.refused) << "loaded";
            ASSERT_NE(engine.scene(), nullptr);
            // Joins as many names as there are levels, so finding this path shows that all 255
            // objects were built, one inside the other.
            std::string path = "L";
            for (int i = 1; i < c.childLevels; ++i) path += "/L";
            if (c.childLevels > 0) {
                EXPECT_NE(engine.scene()->find(path), nullptr) << "the deepest object is there";
            }
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), file.string()) << e.what();
            const bool tooDeep = e.message().find("nested deeper than 512 levels") != std::string::npos;
            EXPECT_EQ(tooDeep, c.refused) << e.what();
            // Below the limit the only fault is the value's own: lists of lists are no whole numbers.
            if (c.refused) {
                // The refusal comes as a parse error, which means it was raised while the text was
                // being read. The line is 1 because nestedScene() writes no line breaks.
                EXPECT_NE(e.message().find("parse error at line 1, column"), std::string::npos) << e.what();
            } else {
                EXPECT_EQ(e.field(), "counts") << e.what();
            }
        }
    }
}

TEST(BrokenTemplateInstance, NamesTheTemplatesOwnMistakeToo) {
    TempAssetDir assets;
    assets.write("scenes/scenes.json", R"(["s.json"])");
    assets.write("scenes/s.json", R"({"objects": [{"template": "bad", "name": "Box"}]})");
    auto bad = assets.write("templates/bad.json", R"({"components": [{"type": "Probe", "nope": 1}]})");
    Engine engine(configFor(assets.path()));
    loadertest::registerLoaderTestComponents(engine.registry());
    try {
        engine.scenes().loadNow(0);
        FAIL() << "the load went through";
    } catch (const SceneError& e) {
        // The outer error points at the instance in s.json, so its text must also carry the
        // template's own error whole, starting with the template's file. The template's root has
        // no name in its file and is reported as 'bad', the name the template is known by.
        EXPECT_NE(std::string(e.what()).find(bad.string() + ": object 'bad', component 'Probe', field 'nope': unknown field"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace bl
