// A customer's mood and incidents: seat stars, the mood icon, the run-off countdown, the bat.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "tests/customers/CustomerWorld.h"

namespace bl::test {
namespace {

using Figure = CustomerWorld::Figure;

// Every case runs with four seeds, because SetHappynies draws its step at random. The mood is read
// before and after, so the customer's starting mood does not matter.
TEST(CivilMood, TheSeatStarsChangeTheMoodBetweenTheirBounds) {
    struct Case {
        float stars;
        int low, high;
    };
    // Each case gives the seat stars and the range the drawn step must fall in. At 2.31 the step
    // is -15 to -1; at 2.3f, which is stored slightly below 2.3, it drops to the -35 to -11 band.
    // Below 1.3 the step is exactly 0, which other tests use to keep sitting down from moving the
    // mood.
    for (const Case c : {Case{4.4f, 60, 84}, Case{4.2f, 40, 54}, Case{4, 40, 54}, Case{3.5f, 15, 34}, Case{3, 0, 14},
                         Case{2.31f, -15, -1}, Case{1.31f, -35, -11}, Case{1.29f, 0, 0}, Case{0, 0, 0},
                         // The thresholds are compared in double precision: a float seat rating of
                         // 2.3 or 1.3 lies just below them.
                         Case{2.3f, -35, -11}, Case{1.3f, 0, 0}}) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            CustomerWorld w(seed);
            TableController& t = w.table({0, 0, 0}, c.stars);
            Figure f = w.customer({3, 0, -3});
            f.civil->myTable = &t;
            const float before = f.civil->happynies;
            f.civil->SetHappynies();
            const float change = f.civil->happynies - before;
            EXPECT_GE(change, c.low) << c.stars;
            EXPECT_LE(change, c.high) << c.stars;
            EXPECT_EQ(change, std::trunc(change)) << "whole steps";
        }
    }
}

TEST(CivilMood, TheIconShowsTheMoodWithinFourUnits) {
    CustomerWorld w;
    Figure f = w.customer({20, 0, 20});
    struct Case {
        float happiness;
        const char* picture;
    };
    // The player stands three units from the customer, inside the four-unit range. The later move
    // to z 24.5 makes it 4.5 units and must hide the icon.
    w.player->transform().setPosition({20, 0, 23});
    // The mood is written straight into the customer, and one frame lets the icon follow. The last
    // three cases pin single values: -95 stays on angry5, while 10 and 50 both show standart,
    // although 40 gives happy1 and 60 gives happy2.
    for (const Case c : {Case{-75, "angry5"}, Case{-70, "angry5"}, Case{-60, "angry4"}, Case{-40, "angry3"},
                         Case{-25, "angry2"}, Case{-10, "angry1"}, Case{0, "standart"}, Case{15, "shock1"},
                         Case{25, "shock2"}, Case{40, "happy1"}, Case{60, "happy2"}, Case{90, "happy3"},
                         Case{-95, "angry5"}, Case{10, "standart"}, Case{50, "standart"}}) {
        f.civil->happynies = c.happiness;
        w.frames(1);
        EXPECT_EQ(f.emoji->emojiImg->sprite, c.picture) << c.happiness;
        EXPECT_TRUE(f.emoji->gameObject().activeSelf());
    }
    w.player->transform().setPosition({20, 0, 24.5f});
    w.frames(1);
    EXPECT_FALSE(f.emoji->gameObject().activeSelf()) << "out of range";
}

TEST(CivilMood, TheRunOffCountdownCountsThirtySecondsThenLetsTheCustomerGo) {
    CustomerWorld w;
    Figure f = w.customer({20, 0, 20});
    // The debt and both flags are set by hand, so the countdown can be tested without playing
    // through a session and an escape.
    f.civil->payeable = true;
    f.civil->payedPrice = 12;
    f.civil->noPayEscape = true;
    f.civil->guilty = true;
    f.civil->NoPayEscapeSTARTED();
    Label& label = *f.emoji->noPayEscapeTimerTxt;
    w.frames(1);
    EXPECT_EQ(label.text, "30");
    EXPECT_TRUE(f.emoji->noPayEmoji->activeSelf());
    // With about half a second left the label still reads 1, so the remaining time is rounded up,
    // not to the nearest second.
    w.seconds(29.5);
    EXPECT_EQ(label.text, "1");
    // The one frame that passes 30 seconds shows 0; the next ends the countdown.
    std::vector<std::string> shown;
    // The label is stored after each frame, so the last entry belongs to the frame that cleared
    // noPayEscape and the one before it to the frame that passed 30 seconds.
    while (f.civil->noPayEscape) {
        w.frames(1);
        shown.push_back(label.text);
    }
    // Two entries are required before the index size() - 2 is used, since the unsigned subtraction
    // would wrap around on a shorter list.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "0");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "0"), 2) << "the frame past 30 and the frame that ends it";
    EXPECT_FALSE(f.civil->payeable);
    EXPECT_FALSE(f.civil->guilty);
    w.frames(1);
    EXPECT_FALSE(f.emoji->noPayEmoji->activeSelf());
}

// The player's bat: a trigger tagged "bathit" swung into the figure.
GameObject& swingBat(CustomerWorld& w, Vec3 at) {
    auto& bat = w.scene().createObject("Bat");
    bat.setTag("bathit");
    bat.transform().setPosition(at);
    auto& box = bat.addComponent<BoxCollider>();
    box.setSize({0.1f, 0.8f, 0.1f});
    box.setTrigger(true);
    // Activation comes last, when the tag, size and trigger flag are already set, so the bat
    // enters the scene complete.
    w.scene().activate(bat);
    return bat;
}

TEST(CivilMood, TheBatKnocksAnInnocentDownFinesThePlayerAndItGetsUpSevenSecondsLater) {
    CustomerWorld w;
    TableController& t = w.table({0, 0, 0});
    Figure f = w.customer({3, 0, -3});
    w.frames(1);
    f.civil->SetNewCustomer();
    // The agent is switched off when the customer is put on the chair, so this waits for it to
    // sit. The hit then also has a reserved seat to release.
    ASSERT_TRUE(w.until([&] { return !f.agent->enabled(); }, 20));
    f.civil->guilty = false; // not shown the forbidden video
    const float mood = f.civil->happynies;
    const Vec3 fell = f.civil->transform().position();
    GameObject& bat = swingBat(w, fell + Vec3{0.2f, 0.9f, 0});
    // The trigger gets a few frames to register the overlap. The bat is then switched off so that
    // it cannot touch the customer again later in the test.
    w.frames(5);
    bat.setActive(false);

    EXPECT_TRUE(f.civil->dead);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Down);
    EXPECT_FALSE(f.anim->enabled());
    EXPECT_FALSE(f.capsule->enabled()) << "its own collider is off";
    // The two sets of physics parts swap roles: the root body is held still while the body parts
    // get colliders, gravity and free movement. Getting up must reverse every one of these
    // switches, which the checks at the end of the test cover.
    EXPECT_TRUE(f.body->isKinematic());
    for (Collider* c : f.partColliders) EXPECT_TRUE(c->enabled());
    for (Rigidbody* b : f.partBodies) {
        EXPECT_FALSE(b->isKinematic());
        EXPECT_TRUE(b->useGravity());
    }
    EXPECT_GE(mood - f.civil->happynies, 50);
    EXPECT_LE(mood - f.civil->happynies, 69);
    EXPECT_FALSE(t.reserved) << "the seat is free again";
    EXPECT_FALSE(f.civil->payeable) << "a hit customer owes nothing";
    // The fine is a bill in the bills window.
    ASSERT_EQ(w.billList->transform().childCount(), 1);
    PayBill* bill = w.billList->transform().child(0)->gameObject().getComponent<PayBill>();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->billName, "Unfair attack");
    EXPECT_GE(bill->billPrice, 500);
    EXPECT_LE(bill->billPrice, 999);
    EXPECT_EQ(bill->txtbillName->text, "Unfair attack");
    EXPECT_EQ(bill->txtprice->text, std::to_string(bill->billPrice) + "$");

    // It falls: the loose body parts drop below where they hung.
    const float hipsBefore = f.partBodies[0]->transform().position().y;
    w.seconds(1);
    EXPECT_LT(f.partBodies[0]->transform().position().y, hipsBefore - 0.2f);

    // A second hit while it is down does nothing.
    GameObject& again = swingBat(w, f.civil->transform().position() + Vec3{0, 0.5f, 0});
    w.frames(2);
    again.setActive(false);
    EXPECT_EQ(w.billList->transform().childCount(), 1);

    // The hit is at most five frames old when the bat goes, then one second, two frames and these
    // 5.5 seconds follow. That makes about 6.6 seconds, just short of seven, and the next wait
    // allows one more second.
    w.seconds(5.5);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Down) << "still down before 7 seconds";
    ASSERT_TRUE(w.until([&] { return f.civil->civilEnum == CivilEnum::Idle; }, 1));
    EXPECT_FALSE(f.civil->dead);
    EXPECT_TRUE(f.agent->enabled());
    EXPECT_TRUE(f.anim->enabled());
    EXPECT_TRUE(f.capsule->enabled());
    for (Collider* c : f.partColliders) EXPECT_FALSE(c->enabled());
    for (Rigidbody* b : f.partBodies) EXPECT_TRUE(b->isKinematic());
    EXPECT_LT(Vec3::distance(f.civil->transform().position(), {-15, 0, 15}), 0.5f) << "at the recovery point";
    // The mood after getting up is checked as an absolute range, not as a change from the mood
    // before the hit.
    EXPECT_GE(f.civil->happynies, -20);
    EXPECT_LE(f.civil->happynies, 19);
    // The hips were moved by the fall, so they must return to their stored local position or the
    // figure would stand offset from its root.
    EXPECT_EQ(f.civil->myHips->transform().localPosition(), f.civil->hipsVector);
}

TEST(CivilMood, HittingACaughtRunnerTakesWhatItOwedAndNoFine) {
    CustomerWorld w;
    Figure f = w.customer({20, 0, 20});
    w.frames(1);
    f.civil->payeable = true;
    f.civil->payedPrice = 12.5f;
    f.civil->noPayEscape = true;
    f.civil->guilty = true;
    // Ten seconds is well inside the thirty-second countdown, so the runner still owes and is
    // still guilty when it is hit. The test below waits 31 seconds instead and gets the opposite
    // outcome.
    w.seconds(10);
    const float before = w.money();
    // knockDown is called directly, which leaves the bat and its trigger out of this test.
    f.civil->knockDown(f.civil->transform().position() + Vec3{0, 1, 0}, f.civil->transform().position());
    EXPECT_FLOAT_EQ(w.money() - before, 12.5f);
    EXPECT_EQ(w.moneyTaker->moneyTxt->text, "+12.5$");
    EXPECT_FALSE(f.civil->payeable);
    EXPECT_FALSE(f.civil->noPayEscape);
    EXPECT_EQ(w.billList->transform().childCount(), 0);
}

TEST(CivilMood, ARunnerWhoGotAwayIsInnocentAgainAndCostsAFine) {
    CustomerWorld w;
    Figure f = w.customer({20, 0, 20});
    w.frames(1);
    f.civil->payeable = true;
    f.civil->payedPrice = 12.5f;
    f.civil->noPayEscape = true;
    f.civil->guilty = true;
    // After 31 seconds the countdown has cleared the debt and the guilt, so the same hit brings in
    // no money and adds a bill.
    w.seconds(31);
    const float before = w.money();
    f.civil->knockDown(f.civil->transform().position() + Vec3{0, 1, 0}, f.civil->transform().position());
    EXPECT_FLOAT_EQ(w.money(), before);
    EXPECT_EQ(w.billList->transform().childCount(), 1);
}

TEST(CivilMood, WithoutRecoveryPointsTheCustomerGetsUpWhereItFell) {
    CustomerWorld w;
    w.recovery->deadPeopleSpawnPos.clear();
    Figure f = w.customer({20, 0, 20});
    w.frames(1);
    f.civil->knockDown(f.civil->transform().position() + Vec3{0, 1, 0}, f.civil->transform().position());
    w.seconds(7.5);
    EXPECT_EQ(f.civil->civilEnum, CivilEnum::Idle);
    // The tolerance leaves room for small movement around the place of the fall, yet is far too
    // small to accept the usual recovery point at (-15, 0, 15).
    EXPECT_LT(Vec3::distance(f.civil->transform().position(), {20, 0, 20}), 2.5f);
}

// Getting up right on its own wander point, the customer still walks on to the next one.
TEST(CivilMood, ACustomerWhoGetsUpOnItsWanderPointWalksOn) {
    CustomerWorld w;
    Figure f = w.customer({20, 0, 20});
    w.frames(1);
    f.civil->knockDown(f.civil->transform().position() + Vec3{0, 1, 0}, f.civil->transform().position());
    const Vec3 point = f.civil->civilPos[static_cast<std::size_t>(f.civil->wanderIndex())];
    // The only recovery point becomes the wander point the customer is already heading for, so on
    // getting up it has no distance left to walk. It must still choose a new target, which the
    // last check sees as it moves more than 2.5 units away.
    w.recovery->deadPeopleSpawnPos = {point};
    ASSERT_TRUE(w.until([&] { return f.civil->civilEnum == CivilEnum::Idle; }, 8));
    EXPECT_TRUE(w.until([&] { return Vec3::distance(f.civil->transform().position(), point) > 2.5f; }, 8));
}

} // namespace
} // namespace bl::test
