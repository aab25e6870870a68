// The desktop badge: the count it writes, and lighting and putting out one with or without its
// component (an older scene's plain object).
#include <gtest/gtest.h>

#include "desktop/NotificationBadge.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace bl {
namespace {

// Checks the badge's text rule by itself, then lights and puts out two badges through the static
// functions. Those take any object, or null, and keep a count where the object has the component.
TEST(NotificationBadge, WritesNothingAtNoneThenTheCountThenNinePlus) {
    struct Case {
        int count;
        const char* text;
    } cases[] = {{0, ""}, {1, "1"}, {9, "9"}, {10, "9+"}, {120, "9+"}, {-2, ""}};
    for (const Case& c : cases) EXPECT_EQ(NotificationBadge::countText(c.count), c.text) << c.count;
}

// A lit badge goes on counting, and putting it out starts the count afresh.
TEST(NotificationBadge, CountsWhileLitAndStartsAgainWhenPutOut) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene(1);
    GameObject& dot = scene.createObject("Badge");
    auto& badge = dot.addComponent<NotificationBadge>();
    badge.countLabel = &scene.createObject("Count", &dot).addComponent<Label>();
    dot.setActive(false);
    GameObject& plain = scene.createObject("PlainBadge");
    plain.setActive(false);
    scene.activate(dot);
    scene.activate(plain);

    for (int i = 0; i < 12; ++i) NotificationBadge::light(&dot);
    EXPECT_TRUE(dot.activeSelf());
    // The count keeps its true value of 12, and the limit of nine applies just to the text.
    EXPECT_EQ(badge.count, 12);
    EXPECT_EQ(badge.countLabel->text, "9+");
    NotificationBadge::putOut(&dot);
    EXPECT_FALSE(dot.activeSelf());
    EXPECT_EQ(badge.countLabel->text, "");
    // Gives 1; a count carried over would reach 13 and show 9+.
    NotificationBadge::light(&dot);
    EXPECT_EQ(badge.countLabel->text, "1");

    // Without the component there is no count, and the object is simply switched on and off.
    NotificationBadge::light(&plain);
    EXPECT_TRUE(plain.activeSelf());
    NotificationBadge::putOut(&plain);
    EXPECT_FALSE(plain.activeSelf());
    NotificationBadge::light(nullptr); // a scene without the badge
    NotificationBadge::putOut(nullptr);
}

} // namespace
} // namespace bl
