// A thrown box unpacks once into its item, which carries the shop's stars (or its own when second-hand),
// a save slot and its poster picture.
#include <gtest/gtest.h>

#include "core/ItemSaver.h"
#include "desktop/Poster.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "player/Cardboard.h"
#include "player/ItemName.h"
#include "player/ObjectDeActivate.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {
namespace {

// Spawns a box in mid-air, hands it an item id, stars, poster number and second-hand flag through
// the item mover, then steps the world until contact turns it into the item. The tests then look
// for the results in the world: objects tagged "obj", save slots, sounds and smoke. A box
// disappears when it unpacks, so the reference returned here is good only until untilUnpacked
// runs.
Cardboard& throwBox(ItemWorld& world, const std::string& id, float stars, int poster, bool secondHand,
                    Vec3 at = {0, 1.5f, 0}) {
    auto& box = *world.spawn("thrownBox", at).getComponent<Cardboard>();
    box.spawned = false;
    world.itemMove->SendItemTrueCardboard(id, &box, stars, poster, secondHand);
    return box;
}

// Steps until no thrown box is left, at most three seconds.
void untilUnpacked(ItemWorld& world) {
    // The check comes before the step, so the loop ends in the first frame with no box left, and
    // several boxes may be in flight at once. The assertion after it leaves only this helper; the
    // calling test carries on.
    for (int i = 0; i < 180 && !world.scene().findComponents<Cardboard>().empty(); ++i) world.frames(1);
    ASSERT_TRUE(world.scene().findComponents<Cardboard>().empty()) << "the box never unpacked";
}

TEST(Cardboard, AThrownBoxUnpacksOnceIntoItsItemWithASaveSlotAndTheShopsStars) {
    ItemWorld world;
    throwBox(world, "chair3", 4.5f, 0, false);
    untilUnpacked(world);
    world.seconds(2); // the item may bounce and roll: nothing more unpacks

    auto items = world.tagged("obj");
    // Asserted, not just expected, because the lines below index the first element.
    ASSERT_EQ(items.size(), 1u);
    auto* name = items[0]->getComponent<ItemName>();
    EXPECT_EQ(name->itemID, "chair3");
    EXPECT_FLOAT_EQ(name->starPoint, 4.5f);
    EXPECT_FALSE(name->_secondHand);
    ASSERT_NE(name->mySaver, nullptr);
    // Item and slot point at each other: the item holds the first slot of the saver, and that slot
    // holds the item and its id.
    EXPECT_EQ(name->mySaver, world.saver->itemSavers[0]);
    EXPECT_TRUE(name->mySaver->itemSaved);
    EXPECT_EQ(name->mySaver->item, items[0]);
    EXPECT_EQ(name->mySaver->itemID, "chair3");
    EXPECT_EQ(world.saver->saveItemCount, 1);
    EXPECT_EQ(world.played("dropbox"), 1);
    EXPECT_LT(items[0]->transform().position().y, 0.1f) << "the chair rests on the floor";
}

TEST(Cardboard, ABoxTouchingTwoThingsAtOnceStillUnpacksOnce) {
    ItemWorld world;
    for (float x : {-0.35f, 0.35f}) {
        auto& block = world.scene().createObject("Block");
        block.transform().setPosition({x, 0.5f, 0});
        // Blocks 0.4 wide centred at -0.35 and 0.35 leave a gap of 0.3, from -0.15 to 0.15, with
        // the box dropped into its middle.
        block.addComponent<BoxCollider>().setSize({0.4f, 1, 1});
        block.addComponent<MeshRenderer>();
        world.scene().activate(block);
    }
    // Wedged between both blocks: two first contacts arrive in the same step.
    throwBox(world, "mouse2", 3, 0, false, {0, 0.5f, 0});
    untilUnpacked(world);
    // Half a second more gives a second unpacking time to show up in the counts below.
    world.frames(30);
    EXPECT_EQ(world.tagged("obj").size(), 1u);
    EXPECT_EQ(world.played("dropbox"), 1);
    EXPECT_EQ(world.saver->saveItemCount, 1);
}

TEST(Cardboard, ASecondHandBoxUnpacksIntoAnItemWithItsOwnStars) {
    ItemWorld world;
    // The stars to expect are read from a freshly spawned table, so the test does not depend on
    // the template's number. That table stays in the world at x = 15, away from the box's landing
    // place.
    const float templateStars = world.spawn("table5", {15, 0.5f, 15}).getComponent<ItemName>()->starPoint;
    // The 0.5 passed here must not reach the item; a second-hand box leaves the item's own stars
    // in place.
    throwBox(world, "table5", 0.5f, 0, true);
    untilUnpacked(world);
    GameObject* item = nullptr;
    for (auto* o : world.tagged("obj"))
        if (o->transform().position().x < 10) item = o;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getComponent<ItemName>()->_secondHand);
    EXPECT_FLOAT_EQ(item->getComponent<ItemName>()->starPoint, templateStars);
}

TEST(Cardboard, APosterBoxShowsTheBoughtPictureAndTheNextBoxHasNoPoster) {
    ItemWorld world;
    throwBox(world, "poster", 0, 7, false);
    untilUnpacked(world);
    // Poster number 7 is passed for a chair on purpose, to show that it is dropped. The box is
    // inspected before it unpacks, while it still exists.
    Cardboard& chairBox = throwBox(world, "chair2", 2, 7, false);
    EXPECT_EQ(chairBox.posterCount, 0) << "only a poster box keeps a poster number";
    untilUnpacked(world);

    GameObject *poster = nullptr, *chair = nullptr;
    // The conditional picks which of the two pointers to assign, so anything that is not the
    // poster counts as the chair.
    for (auto* o : world.tagged("obj")) (o->getComponent<ItemName>()->itemID == "poster" ? poster : chair) = o;
    ASSERT_NE(poster, nullptr);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(poster->getComponent<Poster>()->posterNumber, 7);
    EXPECT_EQ(poster->getComponent<Poster>()->frontPoster->material.texture, "poster7");
    EXPECT_EQ(chair->getComponentInChildren<Poster>(true), nullptr);
    EXPECT_EQ(world.saver->saveItemCount, 2);
}

TEST(Cardboard, TheBoxLeavesAPuffOfSmokeThatGoesOut) {
    ItemWorld world;
    throwBox(world, "cola", 1, 0, false);
    untilUnpacked(world);
    auto puffs = world.scene().findComponents<ObjectDeActivate>();
    ASSERT_EQ(puffs.size(), 1u);
    // The smoke is switched off, not removed, so this reference can still be asked for its state
    // after the wait.
    GameObject& smoke = puffs[0]->gameObject();
    world.seconds(puffs[0]->deActivateTime + 0.1);
    EXPECT_FALSE(smoke.activeSelf());
}

TEST(Cardboard, AnItemStillUnpacksWhenEverySlotIsTaken) {
    // A world with a single save slot, so the second box to unpack finds none free.
    ItemWorld world(1);
    throwBox(world, "hotdog", 1, 0, false, {-1, 1.5f, 0});
    throwBox(world, "cola", 1, 0, false, {1, 1.5f, 0});
    untilUnpacked(world);
    auto items = world.tagged("obj");
    ASSERT_EQ(items.size(), 2u);
    int saved = 0;
    // The comparison adds 0 or 1 per item. Which of the two gets the slot depends on which unpacks
    // first, so only the total is checked.
    for (auto* o : items) saved += o->getComponent<ItemName>()->mySaver != nullptr;
    EXPECT_EQ(saved, 1);
}

} // namespace
} // namespace bl::test
