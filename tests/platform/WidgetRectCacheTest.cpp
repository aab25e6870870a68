// Cached widget rects agree with rects computed from scratch after every kind of change: the same
// change applied to a freshly built tree, whose rects were never read, is the reference.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Panel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

using Rect = Widget::Rect;

// A canvas holding a window with a title and a list of four entries, each with a caption below it.
struct Desk {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    GameObject& canvasObject = scene.createObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();
    GameObject& window = scene.createObject("Window", &canvasObject);
    GameObject& title = scene.createObject("Title", &window);
    GameObject& list = scene.createObject("List", &window);
    VerticalLayoutGroup* layout = nullptr;
    std::vector<GameObject*> entries;

    Desk() {
        auto& w = window.addComponent<Panel>();
        w.size = {600, 400, 0};
        w.offsetPosition = {-100, 20, 0};
        auto& t = title.addComponent<Label>();
        t.anchorMin = {0, 0, 0};
        t.anchorMax = {1, 0, 0};
        t.size = {0, 30, 0};
        t.offsetPosition = {0, 15, 0};
        auto& l = list.addComponent<Panel>();
        l.anchorMin = {0, 0, 0};
        l.anchorMax = {1, 1, 0};
        l.size = {-20, -60, 0};
        l.offsetPosition = {0, 20, 0};
        list.addComponent<Mask>();
        layout = &list.addComponent<VerticalLayoutGroup>();
        layout->spacing = 4;
        layout->paddingTop = 6;
        for (int i = 0; i < 4; ++i) {
            auto& e = scene.createObject("Entry" + std::to_string(i), &list);
            auto& p = e.addComponent<Panel>();
            p.anchorMin = {0, 0, 0};
            p.anchorMax = {1, 0, 0};
            p.size = {-16, 40.0f + 10.0f * static_cast<float>(i), 0};
            auto& caption = scene.createObject("Caption", &e).addComponent<Label>();
            caption.anchorMin = {0, 0, 0};
            caption.anchorMax = {1, 1, 0};
            caption.size = {-8, -8, 0};
            entries.push_back(&e);
        }
        scene.activate(canvasObject);
    }

    // Every widget of the tree, inactive ones too, in tree order; none that was removed.
    std::vector<Widget*> widgetsNow() const { return canvasObject.getComponentsInChildren<Widget>(true); }
    std::vector<Rect> rects() const {
        std::vector<Rect> out;
        for (const Widget* w : widgetsNow()) out.push_back(w->rect());
        return out;
    }
};

struct Change {
    const char* name;
    std::function<void(Desk&)> apply;
};

const std::vector<Change>& changes() {
    static const std::vector<Change> all = {
        {"window moved", [](Desk& d) { d.window.getComponent<Panel>()->offsetPosition = {50, -30, 0}; }},
        {"window resized", [](Desk& d) { d.window.getComponent<Panel>()->size = {800, 500, 0}; }},
        {"canvas reference size", [](Desk& d) { d.canvas.referenceWidth = 1920; }},
        {"entry resized", [](Desk& d) { d.entries[1]->getComponent<Panel>()->size.y = 90; }},
        {"entry anchors", [](Desk& d) { d.entries[0]->getComponent<Panel>()->anchorMax = {1, 0.25f, 0}; }},
        {"entry deactivated", [](Desk& d) { d.entries[1]->setActive(false); }},
        {"entry made first sibling", [](Desk& d) { d.entries[3]->transform().setAsFirstSibling(); }},
        {"entry moved to another parent", [](Desk& d) { d.entries[2]->transform().setParent(&d.window.transform()); }},
        {"layout spacing", [](Desk& d) { d.layout->spacing = 20; }},
        {"layout top padding", [](Desk& d) { d.layout->paddingTop = 0; }},
        {"layout side padding", [](Desk& d) { d.layout->paddingLeft = 30; }},
        {"layout width control off", [](Desk& d) { d.layout->controlChildWidth = false; }},
        {"layout disabled", [](Desk& d) { d.layout->setEnabled(false); }},
        {"entry widget removed", [](Desk& d) { d.scene.destroy(*d.entries[0]->getComponent<Panel>()); }},
    };
    return all;
}

// The window face reads rects after the frame's draw order; every change shows there.
TEST(WidgetRectCache, AgreesWithAFreshLayoutAfterEachChange) {
    for (const Change& c : changes()) {
        SCOPED_TRACE(c.name);
        Desk cached;
        const std::vector<Rect> before = cached.rects();
        Desk fresh;
        c.apply(cached);
        c.apply(fresh);
        cached.engine.step(1.0 / 60); // removals take effect at the end of a frame
        fresh.engine.step(1.0 / 60);
        // Read twice within one frame: the second read comes from the cache.
        Widget::drawOrder(cached.scene);
        const std::vector<Rect> first = cached.rects();
        Widget::drawOrder(cached.scene);
        EXPECT_EQ(first, cached.rects());
        EXPECT_EQ(first, fresh.rects());
        EXPECT_NE(first, before) << "the change should move something";
    }
}

// Within one frame, without a draw walk, a widget sees at once what is written to its own fields, to
// its ancestors and to its layout group, and every move, activation and sibling change.
TEST(WidgetRectCache, SeesOwnAncestorAndStructureChangesAtOnce) {
    for (const Change& c : changes()) {
        const std::string_view name = c.name;
        if (name == "entry widget removed") continue; // removal waits for the frame's end
        // A sibling's own height moves the later entries by the next frame or draw walk (tests above).
        if (name == "entry resized" || name == "entry anchors") continue;
        SCOPED_TRACE(c.name);
        Desk cached;
        (void)cached.rects();
        Desk fresh;
        c.apply(cached);
        c.apply(fresh);
        const std::vector<Rect> got = cached.rects();
        const std::vector<Rect> want = fresh.rects();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << cached.widgetsNow()[i]->gameObject().path();
    }
}

// A sibling's height written directly shows in the later entries from the next frame even when no
// draw walk happens in between (the cache lives one frame).
TEST(WidgetRectCache, ASiblingResizeShowsByTheNextFrame) {
    Desk d;
    const float before = d.entries[2]->getComponent<Panel>()->rect().y;
    d.entries[0]->getComponent<Panel>()->size.y += 25;
    d.engine.step(1.0 / 60);
    EXPECT_FLOAT_EQ(d.entries[2]->getComponent<Panel>()->rect().y, before + 25);
}

} // namespace
} // namespace bl
