// The vertical layout group stacks list entries in sibling order; a canvas bound to a camera shows
// and takes clicks only while that camera looks.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

using Rect = Widget::Rect;

// A 400x300 list at (100, 50) of a 1280x720 canvas, with a layout group on it.
class LayoutTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    GameObject& canvasObject = scene.createObject("Canvas");
    GameObject& listObject = scene.createObject("List", &canvasObject);
    Panel& list = listObject.addComponent<Panel>();
    VerticalLayoutGroup& layout = listObject.addComponent<VerticalLayoutGroup>();

    void SetUp() override {
        canvasObject.addComponent<Canvas>();
        list.anchorMin = list.anchorMax = {0, 0, 0};
        list.size = {400, 300, 0};
        list.offsetPosition = {300, 200, 0}; // centre: the rect is (100, 50) - (500, 350)
        layout.spacing = 5;
        layout.paddingTop = 10;
        layout.paddingLeft = 4;
        layout.paddingRight = 6;
    }

    // An entry as the list templates make them: stretched across, pinned to the top, its own height.
    Panel& entry(const char* name, float height) {
        auto& o = scene.createObject(name, &listObject);
        auto& p = o.addComponent<Panel>();
        p.anchorMin = {0, 0, 0};
        p.anchorMax = {1, 0, 0};
        p.offsetPosition = {0, 35, 0}; // ignored inside the layout
        p.size = {-10, height, 0};
        return p;
    }
};

TEST_F(LayoutTest, StacksChildrenTopToBottomInSiblingOrder) {
    Panel& a = entry("A", 20);
    Panel& b = entry("B", 30);
    Panel& c = entry("C", 40);
    scene.activate(canvasObject);
    ASSERT_EQ(list.rect(), (Rect{100, 50, 400, 300}));
    EXPECT_EQ(a.rect(), (Rect{104, 60, 390, 20}));
    EXPECT_EQ(b.rect(), (Rect{104, 85, 390, 30}));
    EXPECT_EQ(c.rect(), (Rect{104, 120, 390, 40}));
    EXPECT_FLOAT_EQ(layout.contentHeight(list.rect()), 10 + 20 + 5 + 30 + 5 + 40);

    // The newest entry is made the first sibling: it moves to the top, the others move down.
    c.transform().setAsFirstSibling();
    EXPECT_EQ(c.rect(), (Rect{104, 60, 390, 40}));
    EXPECT_EQ(a.rect(), (Rect{104, 105, 390, 20}));
    EXPECT_EQ(b.rect(), (Rect{104, 130, 390, 30}));
}

TEST_F(LayoutTest, InactiveChildrenTakeNoRoom) {
    Panel& a = entry("A", 20);
    Panel& b = entry("B", 30);
    Panel& c = entry("C", 40);
    scene.activate(canvasObject);
    b.gameObject().setActive(false);
    EXPECT_EQ(a.rect().y, 60);
    EXPECT_EQ(c.rect().y, 85);
    // An object without a widget is skipped too.
    scene.createObject("Marker", &listObject).transform().setAsFirstSibling();
    EXPECT_EQ(a.rect().y, 60);
}

TEST_F(LayoutTest, DescendantsOfAPlacedEntryFollowIt) {
    Panel& a = entry("A", 20);
    Panel& b = entry("B", 64);
    auto& labelObject = scene.createObject("Sender", &b.gameObject());
    auto& label = labelObject.addComponent<Label>();
    label.anchorMin = {0, 0, 0};
    label.anchorMax = {1, 0, 0};
    label.offsetPosition = {0, 14, 0};
    label.size = {-20, 22, 0};
    scene.activate(canvasObject);
    ASSERT_EQ(b.rect(), (Rect{104, 85, 390, 64}));
    EXPECT_EQ(label.rect(), (Rect{114, 88, 370, 22}));
    (void)a;
}

TEST_F(LayoutTest, WithoutWidthControlAChildKeepsItsWidthAndPlace) {
    layout.controlChildWidth = false;
    Panel& a = entry("A", 20);
    a.anchorMin = a.anchorMax = {0.5f, 0, 0};
    a.size = {100, 20, 0};
    a.offsetPosition = {10, 0, 0};
    scene.activate(canvasObject);
    EXPECT_EQ(a.rect(), (Rect{260, 60, 100, 20}));
}

TEST_F(LayoutTest, ADisabledGroupLeavesTheAnchorsInCharge) {
    Panel& a = entry("A", 20);
    scene.activate(canvasObject);
    layout.setEnabled(false);
    // Anchors (0,0)-(1,0) of the list: width 400 - 10, centre y 50 + 35.
    EXPECT_EQ(a.rect(), (Rect{105, 75, 390, 20}));
}

TEST(CanvasTargetCamera, ShowsAndTakesClicksOnlyWhileItsCameraLooks) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& camObject = scene.createObject("ScreenCamera");
    auto& camera = camObject.addComponent<Camera>();
    auto& canvasObject = scene.createObject("Screen");
    auto& canvas = canvasObject.addComponent<Canvas>();
    canvas.targetCamera = &camera;
    auto& buttonObject = scene.createObject("Ok", &canvasObject);
    auto& button = buttonObject.addComponent<Button>();
    scene.activate(camObject);
    scene.activate(canvasObject);

    struct Case {
        const char* what;
        bool cameraObjectActive;
        bool cameraEnabled;
        bool shown;
    };
    for (const Case& c : {Case{"camera looking", true, true, true}, Case{"camera disabled", true, false, false},
                          Case{"camera object inactive", false, true, false}, Case{"looking again", true, true, true}}) {
        SCOPED_TRACE(c.what);
        camObject.setActive(c.cameraObjectActive);
        camera.setEnabled(c.cameraEnabled);
        EXPECT_EQ(canvas.shown(), c.shown);
        EXPECT_EQ(button.visible(), c.shown);
        EXPECT_EQ(button.click(), c.shown);
        const auto drawn = Widget::drawOrder(scene);
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), &button) != drawn.end(), c.shown);
    }
    // The canvas's own objects keep running while it is not shown.
    camera.setEnabled(false);
    EXPECT_TRUE(button.isActiveAndEnabled());
    // Without a target camera only the canvas's own switch counts.
    canvas.targetCamera = nullptr;
    EXPECT_TRUE(button.visible());
    canvas.setEnabled(false);
    EXPECT_FALSE(button.visible());
}

} // namespace
} // namespace bl
