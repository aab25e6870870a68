// The prompt under the crosshair names what the crosshair is on now, also when it moves from one
// stand offer straight onto the next one, whose prompt waits for a free box.
#include <gtest/gtest.h>

#include "desktop/CheapItems.h"
#include "frontend/TipsManager.h"
#include "platform/ui/Label.h"
#include "player/ItemName.h"
#include "tests/player/RayScene.h"

namespace bl::test {
namespace {

std::string hintShown() { return TipsManager::Instance->tipsTxt->text; }

GameObject& offer(RayScene& s, const std::string& itemName, Vec3 at) {
    GameObject& o = s.box(itemName, "cheapItems", at, {0.4f, 0.4f, 0.4f});
    o.addComponent<ItemName>().itemName = itemName;
    o.addComponent<CheapItems>()._discountedPrice = 40;
    return o;
}

// Two offers side by side, touching: the crosshair passes from one to the other without a frame on
// nothing in between.
TEST(StandHint, LookingFromOneOfferToTheNextShowsTheNextOnesAction) {
    RayScene s;
    GameObject& chair = offer(s, "Rio Chair", {-0.2f, 1.3f, -1.8f});
    GameObject& table = offer(s, "Oak Table", {0.2f, 1.3f, -1.8f});
    s.aimAt(chair);
    s.frames(2);
    ASSERT_EQ(s.ray->hitObject(), &chair);
    EXPECT_EQ(hintShown(), "Press 'E' for buy Rio Chair");

    s.aimAt(table);
    s.frames(2);
    ASSERT_EQ(s.ray->hitObject(), &table);
    EXPECT_EQ(hintShown(), "Press 'E' for buy Oak Table");

    s.aimAt(chair);
    s.frames(2);
    EXPECT_EQ(hintShown(), "Press 'E' for buy Rio Chair") << "and back again";
}

// A prompt some other part of the game put up is not the ray's to replace: the slow offer prompt
// still waits for it.
TEST(StandHint, AnOfferDoesNotPushAsideAnotherPrompt) {
    RayScene s;
    GameObject& chair = offer(s, "Rio Chair", {0, 1.3f, -1.8f});
    TipsManager::Instance->ShowTips("I can sleep after 21:00", true);
    s.aimAt(chair);
    s.frames(2);
    ASSERT_EQ(s.ray->hitObject(), &chair);
    EXPECT_EQ(hintShown(), "I can sleep after 21:00");
}

} // namespace
} // namespace bl::test
