// What a frame draws, gathered from a scene: which renderers, where, in which pass and order.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/window/DrawList.h"

namespace bl {
namespace {

// Every test fills the empty scene through add and camera, then lets a DrawList collect it and
// looks at the lists that result. The helpers return references, so a test can still change a
// material, size or flag after the object is active and before the collect.
struct DrawListFixture : ::testing::Test {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();

    // The place is given in world space even when there is a parent. A test that wants a local
    // place sets it afterwards on the returned renderer's transform.
    MeshRenderer& add(const char* name, Vec3 at, const char* mesh = "box", GameObject* parent = nullptr) {
        GameObject& o = scene.createObject(name, parent);
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = mesh;
        scene.activate(o);
        return r;
    }
    // Angles are in degrees. With none given the eye looks along +z, which is why most tests put
    // their shapes at a positive z.
    Camera& camera(Vec3 at, Vec3 euler = {}) {
        GameObject& o = scene.createObject("Eye");
        o.transform().setPosition(at);
        o.transform().setEulerAngles(euler);
        auto& c = o.addComponent<Camera>();
        scene.activate(o);
        return c;
    }
    // Finds an item by its colour, so the shape looked for needs a colour no other shape in the
    // list has: the first match wins. Gives null when nothing matches, and callers that
    // dereference the result rely on a match.
    static const DrawList::Item* named(const std::vector<DrawList::Item>& items, Color color) {
        for (const auto& i : items)
            if (i.color == color) return &i;
        return nullptr;
    }
};

TEST_F(DrawListFixture, WithoutACameraNothingIsGathered) {
    add("Box", {0, 0, 3});
    DrawList list;
    // The false return is how a caller learns that there is no view to draw from; the lists stay
    // empty although the scene has a box in it.
    EXPECT_FALSE(list.collect(scene, 640, 480));
    EXPECT_TRUE(list.opaque.empty());
}

TEST_F(DrawListFixture, OnlyShownRenderersAreDrawnAndEachGoesToItsPass) {
    camera({0, 0, 0});
    add("Solid", {0, 0, 3}).material.color = {1, 0, 0, 1};
    MeshRenderer& hidden = add("Hidden", {0, 0, 4});
    // Two separate ways to hide a shape: here the whole object is inactive, below only the
    // renderer is disabled while its object stays active.
    hidden.gameObject().setActive(false);
    MeshRenderer& off = add("Off", {0, 0, 5});
    off.setEnabled(false);
    MeshRenderer& tint = add("Tint", {0, 0, 6});
    tint.material.shader = DrawList::transparentShader;
    tint.material.color = {0, 1, 0, 0.4f};
    MeshRenderer& clear = add("Clear", {0, 0, 7});
    clear.material.shader = DrawList::transparentShader;
    clear.material.color = {0, 0, 1, 0};
    // Glass keeps the default shader, so only its alpha of 0.5 can send it to the transparent
    // pass.
    MeshRenderer& glass = add("Glass", {0, 0, 7.5f});
    glass.material.color = {0.6f, 0.8f, 1, 0.5f};
    MeshRenderer& screen = add("Screen", {0, 0, 8});
    screen.material.shader = DrawList::videoShader;
    screen.material.color = {0.2f, 0.3f, 0.9f, 1};

    DrawList list;
    ASSERT_TRUE(list.collect(scene, 640, 480));
    // Of the seven shapes, Hidden, Off and Clear drop out. The four left split into Solid and
    // Screen here, and Glass and Tint in the transparent list.
    ASSERT_EQ(list.opaque.size(), 2u) << "the solid box and the screen; hidden and disabled ones are left out";
    EXPECT_FALSE(list.opaque[0].video);
    EXPECT_TRUE(list.opaque[1].video);
    ASSERT_EQ(list.transparent.size(), 2u) << "a fully clear tint draws nothing";
    // Glass comes first although it was added after Tint, because it stands at 7.5 and Tint at 6,
    // and this list runs from far to near.
    EXPECT_EQ(list.transparent[0].color, (Color{0.6f, 0.8f, 1, 0.5f})) << "see-through by its alpha alone";
    EXPECT_EQ(list.transparent[1].color, (Color{0, 1, 0, 0.4f}));
    EXPECT_TRUE(list.outlined.empty());
}

TEST_F(DrawListFixture, TintsAreDrawnFarthestFirstAndTheCameraTakesTheViewportAspect) {
    Camera& eye = camera({0, 1, 0}, {0, 90, 0}); // looking along +x
    // The eye is turned to +x, so a shape's x is its depth and its z only moves it sideways. The
    // red value i / 4 tells the four apart: depths 2, 9, 5, 9 carry 0, 0.25, 0.5, 0.75.
    const float depths[] = {2, 9, 5, 9};
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& r = add("Tint", {depths[i], 1, static_cast<float>(i)});
        r.material.shader = DrawList::transparentShader;
        r.material.color = {static_cast<float>(i) / 4, 0, 0, 0.5f};
    }
    DrawList list;
    ASSERT_TRUE(list.collect(scene, 1000, 500));
    // Collecting writes to the camera: 1000 / 500 gives an aspect of 2, whatever it held before.
    EXPECT_FLOAT_EQ(eye.aspect, 2);
    ASSERT_EQ(list.transparent.size(), 4u);
    // Far to near, and the two at the same depth in scene order.
    const float order[] = {0.25f, 0.75f, 0.5f, 0.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(list.transparent[static_cast<std::size_t>(i)].color.r, order[i]) << i;
    // Depth runs along the view direction and is not the straight distance. This shape is at x 9
    // and one unit to the side, so the distance would be about 9.06, outside the tolerance.
    EXPECT_NEAR(list.transparent[0].depth, 9, 1e-4);
}

// The parent is turned and scaled unevenly and the part is turned again inside it, so the result
// is skewed. A model matrix put together from one position, one rotation and one scale could not
// match here.
TEST_F(DrawListFixture, AShapeIsPlacedAsTheTransformMathsPlacesItsCorners) {
    camera({0, 0, -5});
    GameObject& parent = scene.createObject("Parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({10, 30, 0});
    parent.transform().setLocalScale({2, 1, 0.5f});
    scene.activate(parent);
    MeshRenderer& r = add("Part", {0, 0, 0}, "box", &parent);
    // Replaces the world position that add has set, so that the part's place now depends on the
    // parent's turn and scale.
    r.transform().setLocalPosition({0.3f, -0.2f, 1});
    r.transform().setLocalEulerAngles({0, 0, 45});
    r.size = {0.4f, 1.2f, 0.6f};
    r.offset = {0.1f, 0.5f, 0};

    DrawList list;
    ASSERT_TRUE(list.collect(scene, 640, 480));
    ASSERT_EQ(list.opaque.size(), 1u);
    const Matrix4& model = list.opaque[0].model;
    // Corners of the unit box, which reaches 0.5 each way. Size applies first, then offset, then
    // the transform: (0.5, 0.5, 0.5) becomes (0.2, 0.6, 0.3), then (0.3, 1.1, 0.3) in the part's
    // own space. The model matrix must contain all of these steps.
    for (Vec3 corner : {Vec3{0.5f, 0.5f, 0.5f}, Vec3{-0.5f, 0.5f, -0.5f}, Vec3{0.5f, -0.5f, -0.5f}}) {
        const Vec3 want = r.transform().transformPoint(r.offset + Vec3::scale(r.size, corner));
        const Vec3 got = model.transformPoint(corner);
        EXPECT_NEAR(got.x, want.x, 1e-4);
        EXPECT_NEAR(got.y, want.y, 1e-4);
        EXPECT_NEAR(got.z, want.z, 1e-4);
    }
}

TEST_F(DrawListFixture, TheDrawnProjectionPutsPointsWhereTheCameraSaysTheyShow) {
    // The eye is off centre, pitched and turned, so a swapped axis or a wrong sign cannot cancel
    // out as it could when looking straight ahead.
    Camera& eye = camera({0.5f, 1.6f, -2}, {15, -20, 0});
    eye.fieldOfView = 70;
    add("Box", {0, 0, 3});
    DrawList list;
    ASSERT_TRUE(list.collect(scene, 1280, 720));
    const Matrix4 clip = list.projection * list.view;
    for (Vec3 p : {Vec3{0, 0, 3}, Vec3{1, 1, 2}, Vec3{-1.5f, 0.2f, 4}}) {
        const Vec3 ndc = clip.transformPoint(p);
        const Vec3 screen = eye.worldToScreenPoint(p, 1280, 720);
        // Clip space runs from -1 to 1, so (ndc + 1) / 2 times the width gives pixels: 0 lands at
        // 640 of 1280. There is no flip for y, as both sides count rows from the bottom.
        EXPECT_NEAR((ndc.x + 1) / 2 * 1280, screen.x, 0.05);
        EXPECT_NEAR((ndc.y + 1) / 2 * 720, screen.y, 0.05);
        // Strictly between -1 and 1 means between the near and far planes; a point outside would
        // be clipped and not drawn.
        EXPECT_GT(ndc.z, -1);
        EXPECT_LT(ndc.z, 1);
    }
}

TEST_F(DrawListFixture, AnOutlinedShapeGetsAShellALittleLargerOnEverySide) {
    camera({0, 0, 0});
    MeshRenderer& r = add("Looked at", {0, 0, 4});
    r.size = {1, 2, 0.5f};
    r.outline = true;
    add("Floor", {0, -1, 4}, "plane").outline = true;
    DrawList list;
    ASSERT_TRUE(list.collect(scene, 800, 600));
    // Both shapes ask for an outline, but only the box gets a shell.
    ASSERT_EQ(list.outlined.size(), 1u) << "a flat plane gets no shell";
    const Matrix4& inner = list.opaque[0].model;
    const Matrix4& shell = list.outlined[0].model;
    // The length of each of the first three columns is the drawn size along that axis, so the
    // difference is what the shell adds on both sides together. The box is 1 x 2 x 0.5: a shell
    // made by scaling, say by 1.1, would add 0.1, 0.2 and 0.05, and the checks for an equal margin
    // below would fail.
    const float grow = shell.column(0).length() - inner.column(0).length();
    EXPECT_GT(grow, 0);
    EXPECT_NEAR(shell.column(1).length() - inner.column(1).length(), grow, 1e-5) << "the same margin on each axis";
    EXPECT_NEAR(shell.column(2).length() - inner.column(2).length(), grow, 1e-5);
    // The last column is the position. Equal ones keep the shell centred on the shape, so the
    // margin is split evenly between opposite sides.
    EXPECT_EQ(shell.column(3), inner.column(3));
    // A few pixels wide at its distance, not a fraction of one nor a slab.
    EXPECT_GT(grow / 2 / (list.pixelSize * 4), 1);
    // pixelSize times the depth of 4 is the width of one pixel in the world at the box, and half
    // of grow is the margin on one side. The quotient is therefore the margin in pixels.
    EXPECT_LT(grow / 2 / (list.pixelSize * 4), 6);
}

TEST_F(DrawListFixture, TheFirstDirectionalLightIsTheSunAndLampsAreListedNearestFirst) {
    camera({0, 0, 0});
    // All lights share one colour and differ in intensity, so the collected colour, which is the
    // light's colour times its intensity, tells which light it came from.
    auto light = [&](const char* name, Light::Kind kind, Vec3 at, Vec3 euler, float intensity) {
        GameObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.transform().setEulerAngles(euler);
        auto& l = o.addComponent<Light>();
        l.kind = kind;
        l.intensity = intensity;
        l.color = {1, 0.5f, 0.25f, 1};
        scene.activate(o);
    };
    light("Far lamp", Light::Kind::Point, {0, 3, 9}, {}, 1);
    light("Sun", Light::Kind::Directional, {}, {90, 0, 0}, 0.8f);
    // Were this one taken as the sun, the red below would be 5 instead of 0.8 and the direction
    // would be level.
    light("Second sun", Light::Kind::Directional, {}, {0, 0, 0}, 5);
    light("Near lamp", Light::Kind::Point, {0, 3, 1}, {}, 2);
    DrawList list;
    ASSERT_TRUE(list.collect(scene, 800, 600));
    // A pitch of 90 degrees turns the forward direction (0, 0, 1) into (0, -1, 0).
    EXPECT_NEAR(list.sun.direction.y, -1, 1e-5) << "pitched 90 degrees down, the sun shines straight down";
    EXPECT_NEAR(list.sun.color.r, 0.8f, 1e-6);
    EXPECT_NEAR(list.sun.color.g, 0.4f, 1e-6);
    ASSERT_EQ(list.pointLights.size(), 2u);
    // The near lamp was added last but must come first. From the eye at the origin it is about 3.2
    // away and the far one about 9.5; a red of 2 is the near lamp's intensity.
    EXPECT_NEAR(list.pointLights[0].color.r, 2, 1e-6);
    EXPECT_NEAR(list.pointLights[1].position.z, 9, 1e-6);
}

TEST_F(DrawListFixture, ACapsuleKeepsTheSizeItAsksForWhateverItsProportions) {
    camera({0, 0, -5});
    MeshRenderer& tall = add("Tall", {0, 0, 0}, "capsule");
    tall.size = {0.5f, 1.8f, 0.5f};
    MeshRenderer& flat = add("Flat", {3, 0, 0}, "capsule");
    flat.size = {0.6f, 0.3f, 0.4f};
    flat.material.color = {0, 0, 1, 1};
    DrawList list;
    ASSERT_TRUE(list.collect(scene, 800, 600));
    ASSERT_EQ(list.opaque.size(), 2u);
    // The renderer's unit capsule is capsuleRadius wide each way of the axis and max(1, 2 radius) tall.
    auto extents = [](const DrawList::Item& i) {
        // Undoes the model's scaling of the unit capsule to get the drawn size. With a radius of
        // 0.25 the unit capsule is 0.5 wide and 1 tall, so a first column of length 1 means a
        // width of 0.5. The radius belongs to each item, so columns of two capsules cannot be
        // compared without it.
        const float k = i.capsuleRadius;
        return Vec3{i.model.column(0).length() * 2 * k, i.model.column(1).length() * std::max(1.0f, 2 * k),
                    i.model.column(2).length() * 2 * k};
    };
    const Vec3 t = extents(list.opaque[0]);
    EXPECT_NEAR(t.x, 0.5f, 1e-5);
    EXPECT_NEAR(t.y, 1.8f, 1e-5);
    // Looked up by its blue, which sets it apart from the tall one, so this does not depend on the
    // order of the list.
    const Vec3 f = extents(*named(list.opaque, {0, 0, 1, 1}));
    EXPECT_NEAR(f.x, 0.6f, 1e-5);
    EXPECT_NEAR(f.z, 0.4f, 1e-5);
    // The height asked for was 0.3, but the two round ends alone need the full width of 0.6, so
    // the height grows to that. The tolerance is wider here than for the sides.
    EXPECT_NEAR(f.y, 0.6f, 0.02f) << "a capsule shorter than its width is a ball as tall as it is wide";
}

} // namespace
} // namespace bl

namespace bl {
namespace {

// A gather that keeps what renderers gave last frame must still see every change, and give what a
// fresh gather gives.
TEST_F(DrawListFixture, AGatherAfterAChangeMatchesAFreshOne) {
    // One change made between two gathers of the same list. It gets both the part and the item it
    // hangs on, because moving the parent must also show in the part.
    struct Case {
        const char* name;
        std::function<void(MeshRenderer& part, GameObject& item)> change;
        bool changes; // the part's version must move on
    };
    // The last three rows must leave the version alone: an outline adds a shell but does not alter
    // the part's own item, and writing the same position back is no change.
    const Case cases[] = {
        {"part moved", [](MeshRenderer& p, GameObject&) { p.transform().setLocalPosition({0.2f, 0.1f, 0}); }, true},
        {"item turned", [](MeshRenderer&, GameObject& i) { i.transform().setEulerAngles({0, 30, 0}); }, true},
        {"item scaled", [](MeshRenderer&, GameObject& i) { i.transform().setLocalScale({2, 1, 1}); }, true},
        {"size", [](MeshRenderer& p, GameObject&) { p.size = {0.5f, 2, 0.5f}; }, true},
        {"offset", [](MeshRenderer& p, GameObject&) { p.offset = {0, 0.5f, 0}; }, true},
        {"shape", [](MeshRenderer& p, GameObject&) { p.mesh = "cylinder"; }, true},
        {"colour", [](MeshRenderer& p, GameObject&) { p.material.color = {0.2f, 0.3f, 0.4f, 1}; }, true},
        {"picture", [](MeshRenderer& p, GameObject&) { p.material.texture = "wood"; }, true},
        {"see-through", [](MeshRenderer& p, GameObject&) { p.material.color.a = 0.5f; }, true},
        {"glow", [](MeshRenderer& p, GameObject&) { p.material.emission = true; p.material.emissionColor = {1, 0, 0, 1}; }, true},
        {"outlined", [](MeshRenderer& p, GameObject&) { p.outline = true; }, false},
        {"set where it was", [](MeshRenderer& p, GameObject&) { p.transform().setPosition(p.transform().position()); }, false},
        {"nothing", [](MeshRenderer&, GameObject&) {}, false},
    };
    // Floats are compared exactly, so a kept item has to be identical to a newly made one, not
    // merely close. The version is left out here; it is checked on its own at the end of each
    // case.
    const auto same = [](const DrawList::Item& a, const DrawList::Item& b) {
        return a.shape == b.shape && a.segments == b.segments && a.model.m == b.model.m && a.normal.m == b.normal.m &&
               a.color == b.color && a.emission == b.emission && a.texture == b.texture && a.boundsMin == b.boundsMin &&
               a.boundsMax == b.boundsMax && a.root == b.root && a.source == b.source && a.depth == b.depth;
    };
    // Compares position by position, so the order of the items has to match as well.
    const auto sameLists = [&](const std::vector<DrawList::Item>& a, const std::vector<DrawList::Item>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case asks for an empty scene and builds the table anew, so no change carries over
        // into the next case.
        Scene& room = engine.emptyScene();
        GameObject& eye = room.createObject("Eye");
        eye.transform().setPosition({0, 1, -4});
        eye.addComponent<Camera>();
        room.activate(eye);
        GameObject& item = room.createObject("Table");
        item.transform().setPosition({0, 0, 2});
        room.activate(item);
        const auto addPart = [&](const char* name, Vec3 at) -> MeshRenderer& {
            GameObject& o = room.createObject(name, &item);
            o.transform().setPosition(at);
            auto& r = o.addComponent<MeshRenderer>();
            room.activate(o);
            return r;
        };
        MeshRenderer& part = addPart("Top", {0, 0.7f, 2});
        addPart("Leg", {0.4f, 0.3f, 2});
        DrawList kept;
        ASSERT_TRUE(kept.collect(room, 640, 480));
        // The second gather, with nothing changed in between, lets the list reuse what it kept.
        // The version is read only after that, so the difference found later comes from the
        // change.
        ASSERT_TRUE(kept.collect(room, 640, 480));
        ASSERT_EQ(kept.opaque.size(), 2u);
        const std::uint64_t before = kept.opaque[0].version;
        c.change(part, item);
        ASSERT_TRUE(kept.collect(room, 640, 480));
        // Has no earlier frame to reuse, so what it gathers is the reference for the kept list.
        DrawList fresh;
        ASSERT_TRUE(fresh.collect(room, 640, 480));
        EXPECT_TRUE(sameLists(kept.opaque, fresh.opaque));
        EXPECT_TRUE(sameLists(kept.transparent, fresh.transparent));
        EXPECT_TRUE(sameLists(kept.outlined, fresh.outlined));
        // The part was added first, so it normally leads the opaque list. In the "see-through"
        // case it moves to the transparent list and the leg leads instead; the source check
        // notices this and takes the transparent item. The test for an empty list comes first
        // because the index needs an element.
        const auto& now = kept.opaque.empty() || kept.opaque[0].source != &part ? kept.transparent[0] : kept.opaque[0];
        ASSERT_EQ(now.source, &part);
        // Checked in both directions: a version that stands still after a change would hide it,
        // and one that moves without a change would make an unchanged part look new.
        EXPECT_EQ(now.version != before, c.changes);
    }
}

} // namespace
} // namespace bl
