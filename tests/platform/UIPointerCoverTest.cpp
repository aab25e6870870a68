// A widget drawn over another takes the pointer there: a covered slider ignores a drag.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Panel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIPointer.h"

namespace bl {
namespace {

// A 1280x720 canvas with a 200x30 slider at its centre; each case adds what may cover it.
struct CoverScene {
    // Members are initialised in the order they are declared, so the engine must stay above the
    // scene and the scene above the canvas object.
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    GameObject& canvasObject = scene.createObject("Canvas");
    GameObject* sliderObject = nullptr;
    Slider* slider = nullptr;

    CoverScene() {
        canvasObject.addComponent<Canvas>();
        sliderObject = &scene.createObject("Slider", &canvasObject);
        slider = &sliderObject->addComponent<Slider>();
        // Centred on the canvas this covers x 540 to 740 and y 345 to 375, with its centre at
        // 640,360.
        slider->size = Vec3{200, 30, 0};
        // Leaves room for the values the tests slide to, such as 7, which must not be clamped.
        slider->maxValue = 10;
    }

    // Without a parent the object goes under the canvas, after the slider, and so is drawn over
    // it.
    GameObject& object(const std::string& name, GameObject* parent = nullptr) {
        return scene.createObject(name, parent ? parent : &canvasObject);
    }
};

TEST(UIPointerCoverTest, ADragReachesTheSliderOnlyWhenNothingIsDrawnOverItsCentre) {
    struct Case {
        const char* what;
        std::function<void(CoverScene&)> build;
        bool covered;
    };
    const Case cases[] = {
        {"nothing over it", [](CoverScene&) {}, false},
        {"a later button over it",
         [](CoverScene& t) { t.object("Lock").addComponent<Button>().size = Vec3{300, 60, 0}; }, true},
        {"a later image over it that ignores the pointer",
         [](CoverScene& t) {
             auto& img = t.object("Glass").addComponent<Image>();
             img.size = Vec3{300, 60, 0};
             // Same size and place as the covering button above; only this flag lets the pointer
             // through.
             img.raycastTarget = false;
         },
         false},
        {"a later button, inactive",
         [](CoverScene& t) {
             auto& o = t.object("Lock");
             o.addComponent<Button>().size = Vec3{300, 60, 0};
             o.setActive(false);
         },
         false},
        {"a later button, disabled",
         [](CoverScene& t) {
             auto& b = t.object("Lock").addComponent<Button>();
             b.size = Vec3{300, 60, 0};
             b.setEnabled(false);
         },
         false},
        {"a later button beside the centre",
         [](CoverScene& t) {
             // Overlaps the slider's right end but not its centre.
             auto& b = t.object("Side").addComponent<Button>();
             // Its centre is at 640 + 90 = 730, so it spans 700 to 760 and misses the slider's
             // centre at 640.
             b.size = Vec3{60, 60, 0};
             b.offsetPosition = Vec3{90, 0, 0};
         },
         false},
        {"a panel drawn before it",
         [](CoverScene& t) {
             auto& back = t.object("Back");
             back.addComponent<Panel>().size = Vec3{400, 100, 0};
             // It was created after the slider, so without this move it would be drawn over it and
             // count as a cover.
             back.transform().setAsFirstSibling();
         },
         false},
        {"its own handle and text",
         [](CoverScene& t) {
             // The handle does lie over the centre, but objects below the slider belong to it and
             // must not block it.
             t.object("Handle", t.sliderObject).addComponent<Image>().size = Vec3{20, 30, 0};
             t.object("Value", t.sliderObject).addComponent<Label>();
         },
         false},
        {"a later button clipped away by its mask",
         [](CoverScene& t) {
             auto& masked = t.object("Masked");
             auto& mask = masked.addComponent<Mask>();
             mask.size = Vec3{100, 100, 0};
             // The mask spans x 190 to 290. The button centred in it runs from -260 to 740, past
             // 640, but is cut off at 290.
             mask.offsetPosition = Vec3{-400, 0, 0};
             mask.raycastTarget = false;
             auto& b = t.object("Button", &masked).addComponent<Button>();
             b.size = Vec3{1000, 100, 0}; // reaches the centre, but only its masked part shows
         },
         false},
        {"a button on a canvas drawn above, with another reference size",
         [](CoverScene& t) {
             auto& top = t.scene.createObject("Popups");
             auto& canvas = top.addComponent<Canvas>();
             // The centre here is 320,180, which is the same screen point as 640,360 on the main
             // canvas. The button spans 300 to 340, so comparing raw canvas coordinates would miss
             // it.
             canvas.referenceWidth = 640;
             canvas.referenceHeight = 360;
             canvas.sortOrder = 1;
             // Centred on its canvas, so over the slider's centre on the screen.
             t.scene.createObject("Dialog", &top).addComponent<Button>().size = Vec3{40, 40, 0};
             // This canvas is a root of its own, so activating the main canvas object does not
             // bring it live.
             t.scene.activate(top);
         },
         true},
        {"a button on a canvas drawn below",
         [](CoverScene& t) {
             auto& under = t.scene.createObject("Under");
             // The canvas is created after the main one; its sort order alone puts it underneath.
             under.addComponent<Canvas>().sortOrder = -1;
             t.scene.createObject("Backdrop", &under).addComponent<Button>().size = Vec3{400, 100, 0};
             t.scene.activate(under);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine and scene for each case, so that covers and slider values do not carry
        // over.
        CoverScene t;
        c.build(t);
        t.scene.activate(t.canvasObject);
        EXPECT_EQ(UIPointer::covered(*t.slider), c.covered);
        // covered() and slide() must agree: a refused drag returns false and leaves the value at
        // its initial 0.
        EXPECT_EQ(UIPointer::slide(*t.sliderObject, 7), !c.covered);
        EXPECT_EQ(t.slider->value(), c.covered ? 0 : 7);
    }
}

TEST(UIPointerCoverTest, ASliderTakesTheDragOnceItsCoverGoes) {
    CoverScene t;
    auto& lock = t.object("Lock");
    lock.addComponent<Button>().size = Vec3{300, 60, 0};
    t.scene.activate(t.canvasObject);
    EXPECT_FALSE(UIPointer::slide(*t.sliderObject, 4));
    EXPECT_EQ(t.slider->value(), 0);
    // The cover is looked up again on each drag, so hiding it is enough and the slider needs no
    // notice.
    lock.setActive(false);
    EXPECT_TRUE(UIPointer::slide(*t.sliderObject, 4));
    EXPECT_EQ(t.slider->value(), 4);
}

TEST(UIPointerCoverTest, AnObjectWithoutASliderTakesNoDrag) {
    CoverScene t;
    auto& plain = t.object("Plain");
    // A visible widget with nothing drawn over it, so the refusal can only come from the lack of a
    // slider.
    plain.addComponent<Panel>();
    t.scene.activate(t.canvasObject);
    EXPECT_FALSE(UIPointer::slide(plain, 1));
}

} // namespace
} // namespace bl
