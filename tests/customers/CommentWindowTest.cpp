// The reviews window of the game scene: the reviews show inside the list, newest on top, the list
// clips what lies below it, and the mouse wheel scrolls it while the pointer is over it.
#include <gtest/gtest.h>

#include <string>

#include "customers/Comment.h"
#include "customers/CommentManager.h"
#include "customers/CommentScroll.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIPointer.h"
#include "platform/ui/Widget.h"
#include "tests/app/ScenarioFixture.h"

namespace bl::test {
namespace {

constexpr double kFrame = 1.0 / 60;

struct ReviewsWindow {
    std::unique_ptr<Engine> engine = gameEngine();
    GameObject* list = nullptr;

    explicit ReviewsWindow(int reviews) {
        std::string script = "newgame startup\n";
        for (int i = 0; i < reviews; ++i)
            script += "call CommentManager.GenerateComment \"review " + std::to_string(i) + "\" 3\n";
        // As if the computer had booted: its camera looks at the desktop, the black screen is off.
        script += "set ComputerController.computerCameraZoom.computerCam.active true\n"
                  "set (#Desktop/BlackBg).active false\n"
                  "call ComputerController.MyStoreOpen\nframes 1\n";
        const ScenarioResult r = runScenario(*engine, script);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        list = CommentManager::Instance->commentSpawnParent;
    }
    Widget::Rect listRect() const { return list->getComponent<Widget>()->rect(); }
    const Widget& entry(std::size_t i) const {
        return *list->transform().child(i)->gameObject().getComponent<Widget>();
    }
    std::string text(std::size_t i) const {
        return list->transform().child(i)->gameObject().getComponent<Comment>()->comment;
    }
};

TEST(CommentWindow, TheReviewsShowWholeInsideTheListNewestOnTop) {
    ReviewsWindow w(3);
    const Widget::Rect box = w.listRect();
    float lastBottom = box.y;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.text(i), "review " + std::to_string(2 - i));
        const Widget& e = w.entry(i);
        EXPECT_TRUE(e.visible());
        const Widget::Rect r = e.rect(), shown = e.shownRect();
        // Not clipped: the list's mask is the list's own rect.
        EXPECT_EQ(shown, r);
        EXPECT_GE(r.x, box.x);
        EXPECT_LE(r.x + r.width, box.x + box.width);
        EXPECT_GE(r.y, lastBottom);
        lastBottom = r.y + r.height;
    }
    EXPECT_LE(lastBottom, box.y + box.height);
}

TEST(CommentWindow, TheWheelScrollsALongListWhileThePointerIsOverIt) {
    ReviewsWindow w(20);
    auto* scroll = w.list->getComponent<CommentScroll>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->maxScroll(), 0.0f) << "twenty reviews are more than the list shows";
    const Widget& oldest = w.entry(19);
    EXPECT_TRUE(oldest.shownRect().height <= 0 || oldest.shownRect().width <= 0) << "below the list, clipped";
    const float newestTop = w.entry(0).rect().y;

    // The wheel does nothing while the pointer is elsewhere.
    w.engine->input().setAxis("Mouse ScrollWheel", -1);
    w.engine->step(kFrame);
    EXPECT_EQ(scroll->scroll, 0.0f);

    UIPointer::enter(*w.list);
    for (int i = 0; i < 120; ++i) w.engine->step(kFrame);
    EXPECT_FLOAT_EQ(scroll->scroll, scroll->maxScroll()) << "scrolled to the end and no further";
    w.engine->step(kFrame);
    const Widget::Rect box = w.listRect();
    EXPECT_EQ(w.entry(19).shownRect(), w.entry(19).rect()) << "the oldest review is whole in view";
    EXPECT_LE(w.entry(19).rect().y + w.entry(19).rect().height, box.y + box.height + 0.5f);
    EXPECT_LT(w.entry(0).rect().y, newestTop);

    // Back up to the newest, and not beyond.
    w.engine->input().setAxis("Mouse ScrollWheel", 1);
    for (int i = 0; i < 120; ++i) w.engine->step(kFrame);
    EXPECT_EQ(scroll->scroll, 0.0f);
    w.engine->step(kFrame);
    EXPECT_FLOAT_EQ(w.entry(0).rect().y, newestTop);
}

} // namespace
} // namespace bl::test
