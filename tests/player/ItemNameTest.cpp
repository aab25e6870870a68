// An item's per-frame bookkeeping: the recently-placed flag, the facing angle, the outline, drop sounds.
#include <gtest/gtest.h>

#include <set>

#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "player/HeadLook.h"
#include "player/HeadLookSender.h"
#include "player/ItemName.h"
#include "player/Outline.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// moveable says the item is being placed now; moveable2 follows it and outlasts it by a second.
// The flag is updated by the frames, so each change of moveable is followed by at least one step
// before the result is read.
TEST(ItemName, RecentlyPlacedLastsWhilePlacingAndOneSecondAfter) {
    ItemWorld world;
    auto& item = *world.spawn("table1", {0, 0, 0}).getComponent<ItemName>();
    world.frames(1);
    EXPECT_FALSE(item.moveable2);

    item.moveable = true;
    world.frames(1);
    EXPECT_TRUE(item.moveable2);
    // Three seconds is well past the one-second limit, so a timer started at the beginning of the
    // placement would show up here.
    world.seconds(3);
    EXPECT_TRUE(item.moveable2) << "no time limit while placing";

    item.moveable = false;
    // 0.9 s is 54 frames and the 0.2 s below another 12, so the two checks stand on either side of
    // the one-second mark without depending on the exact frame.
    world.seconds(0.9);
    EXPECT_TRUE(item.moveable2);
    world.seconds(0.2);
    EXPECT_FALSE(item.moveable2);
}

TEST(ItemName, PlacingAgainWithinTheSecondStartsTheSecondAfresh) {
    ItemWorld world;
    auto& item = *world.spawn("chair1", {0, 0, 0}).getComponent<ItemName>();
    item.moveable = true;
    world.frames(1);
    item.moveable = false;
    // At 0.6 s the first clearing still has 0.4 s to run. It would fall due before the check that
    // follows the second release, which is how a leftover one would be caught.
    world.seconds(0.6);
    item.moveable = true; // the old clearing must not cut the new placement short
    world.frames(1);
    item.moveable = false;
    world.seconds(0.6);
    EXPECT_TRUE(item.moveable2) << "1.2 s after the first placement ended, 0.6 s after the second";
    // This brings the time since the second release to 1.1 s, so the restarted second is over as
    // well.
    world.seconds(0.5);
    EXPECT_FALSE(item.moveable2);
}

TEST(ItemName, ACancelledPlacementEndsTheRecentlyPlacedTimeAtOnce) {
    ItemWorld world;
    auto& item = *world.spawn("screen1", {0, 0, 0}).getComponent<ItemName>();
    item.moveable = true;
    world.frames(1);
    // moveable has to be dropped first, because a frame with it still set raises moveable2 again.
    item.moveable = false;
    item.FastMoveable2Falser();
    EXPECT_FALSE(item.moveable2);
    // The next frame must not bring the flag back, nor wait out the usual second.
    world.frames(1);
    EXPECT_FALSE(item.moveable2);
}

// One row of the drop-sound table: the item's two flags, the tags of both sides of the collision,
// and whether a sound is due. The text in what also becomes the test's name.
struct DropCase {
    const char* what;
    bool throwwed;
    bool moveable2;
    const char* otherTag;
    const char* itemTag;
    bool sound;
};

class ItemDropSound : public ::testing::TestWithParam<DropCase> {};

TEST_P(ItemDropSound, PlaysOnlyForAThrownItemHittingSomethingOtherThanThePlayer) {
    const DropCase& c = GetParam();
    ItemWorld world;
    GameObject& object = world.spawn("keyboard3", {0, 0, 0});
    // Overrides the tag that came with the template, so that the same object can stand for a loose
    // item or a delivery box.
    object.setTag(c.itemTag);
    auto& item = *object.getComponent<ItemName>();
    item.throwwed = c.throwwed;
    item.moveable2 = c.moveable2;
    // Whatever the spawn itself may have started is dropped, so the count covers the collision
    // alone.
    world.recorder().clear();

    Collision hit;
    hit.otherTag = c.otherTag;
    // The collision is handed over directly and no frame is stepped, so physics cannot add a hit
    // of its own.
    item.onCollisionEnter(hit);
    // Any of the three clips may be picked, so they are summed; the sum also catches two sounds
    // for one hit.
    int drops = world.played("drop1") + world.played("drop2") + world.played("drop3");
    EXPECT_EQ(drops, c.sound ? 1 : 0);
}

// The first row is the one that sounds. Each of the others changes a single value of it, so a
// failing row points at the condition that was lost.
INSTANTIATE_TEST_SUITE_P(Cases, ItemDropSound,
                         ::testing::Values(DropCase{"thrown", true, false, "floor", "obj", true},
                                           DropCase{"thrown onto the player", true, false, "Player", "obj", false},
                                           DropCase{"never left the hands", false, false, "floor", "obj", false},
                                           DropCase{"just placed", true, true, "floor", "obj", false},
                                           DropCase{"a delivery box", true, false, "floor", "box", false}),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, so "just placed" becomes "just_placed". The names must also
                             // differ from one another.
                             std::string n = info.param.what;
                             for (auto& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(ItemName, AThrownItemKnocksOnTheFloorWhenItLands) {
    ItemWorld world;
    GameObject& object = world.spawn("case2", {0, 1.5f, 0});
    object.getComponent<ItemName>()->throwwed = true;
    world.recorder().clear();
    // A fall from 1.5 units takes about 0.55 s at ordinary gravity, which leaves time to land and
    // bounce. Bounces may knock again, hence at least one sound below and not exactly one.
    world.seconds(1.5);
    const int drops = world.played("drop1") + world.played("drop2") + world.played("drop3");
    EXPECT_GE(drops, 1);
    for (const auto& e : world.recorder().events()) EXPECT_EQ(e.source, object.path());
}

TEST(SetSpecialSpawnPoint, DropSoundsPickAnyClipAtAVolumeFromPointTwoToPointThreeFive) {
    ItemWorld world;
    GameObject& object = world.spawn("mouse1", {0, 0, 0});
    AudioSource* source = object.getComponent<ItemName>()->mySource;
    ASSERT_NE(source, nullptr);
    world.recorder().clear();
    // With 300 even draws, missing one of three clips, or the outer 0.02 of the volume range, is
    // practically impossible, so the random choice does not make the test unsteady.
    for (int i = 0; i < 300; ++i) world.special->DropSFX(source);

    std::set<std::string> clips;
    // Both start beyond the expected range on the wrong side, so the first event replaces them.
    float low = 1, high = 0;
    for (const auto& e : world.recorder().events()) {
        EXPECT_EQ(e.kind, PlayEvent::OneShot);
        clips.insert(e.clip);
        low = std::min(low, e.volume);
        high = std::max(high, e.volume);
    }
    EXPECT_EQ(world.recorder().events().size(), 300u);
    EXPECT_EQ(clips, (std::set<std::string>{"drop1", "drop2", "drop3"}));
    EXPECT_GE(low, 0.2f);
    EXPECT_LE(high, 0.35f);
    EXPECT_LT(low, 0.22f) << "the whole range is used";
    EXPECT_GT(high, 0.33f) << "the whole range is used";
}

TEST(ItemName, FacingAngleIsMeasuredAgainstThePlayersHead) {
    ItemWorld world;
    auto& head = world.scene().createObject("Head");
    head.addComponent<HeadLookSender>();
    head.transform().setPosition({0, 0, 5});
    world.scene().activate(head);

    auto& item = *world.spawn("screen2", {0, 0, 0}).getComponent<ItemName>();
    // Kinematic, so that neither gravity nor the floor turns the item between the measurements.
    item.gameObject().getComponent<Rigidbody>()->setKinematic(true);
    ASSERT_TRUE(item.useRotationClips);
    world.frames(2);
    // The test never assigns angleTarget; the item has to find the head's object during the
    // frames.
    EXPECT_EQ(item.angleTarget, &head);
    EXPECT_NEAR(item.angle, 0, 0.1) << "facing the head";

    // The head lies along +z at the item's own height, so the angle is the item's turn alone: a
    // yaw of 90 points it along +x and 180 straight away from the head.
    item.transform().setEulerAngles({0, 90, 0});
    world.frames(1);
    EXPECT_NEAR(item.angle, 90, 0.1);
    item.transform().setEulerAngles({0, 180, 0});
    world.frames(1);
    EXPECT_NEAR(item.angle, 180, 0.1);
}

TEST(ItemName, TheOutlineGoesOffWhenTheRayLooksElsewhere) {
    ItemWorld world;
    GameObject& object = world.spawn("notebook1", {0, 0, 0});
    auto& item = *object.getComponent<ItemName>();
    ASSERT_NE(item.outline, nullptr);
    auto parts = object.getComponentsInChildren<MeshRenderer>();

    item.outline->setEnabled(true);
    // Enabling the outline component marks the item's mesh renderers, not just the root's.
    for (auto* r : parts) EXPECT_TRUE(r->outline);
    item.outlineFollowsRay(&object);
    EXPECT_TRUE(item.outline->enabled()) << "the ray is on this item";

    auto& other = world.scene().createObject("Wall");
    item.outlineFollowsRay(&other);
    EXPECT_FALSE(item.outline->enabled());
    for (auto* r : parts) EXPECT_FALSE(r->outline);

    // Switched on again because the wall turned it off; otherwise the null case would pass without
    // doing anything.
    item.outline->setEnabled(true);
    item.outlineFollowsRay(nullptr);
    EXPECT_FALSE(item.outline->enabled()) << "the ray hits nothing";
}

TEST(HeadLookSender, HeadsInItsListLookAtIt) {
    ItemWorld world;
    auto& customer = world.scene().createObject("CustomerHead");
    customer.transform().setPosition({3, 1.6f, 0});
    auto& look = customer.addComponent<HeadLook>();
    world.scene().activate(customer);
    auto& head = world.scene().createObject("PlayerHead");
    // The list is filled from this side: the sender passes its position to the heads it knows, and
    // HeadLook does the turning.
    head.addComponent<HeadLookSender>().headlooks = {&look};
    head.transform().setPosition({0, 1.6f, 0});
    world.scene().activate(head);
    world.frames(2);

    EXPECT_EQ(look.lookTarget, head.transform().position());
    const Vec3 facing = customer.transform().forward();
    // The head is 3 units away towards -x at the same height, so the customer's forward must
    // become (-1, 0, 0).
    EXPECT_NEAR(facing.x, -1, 1e-3);
    EXPECT_NEAR(facing.z, 0, 1e-3);
}

} // namespace
} // namespace bl::test
