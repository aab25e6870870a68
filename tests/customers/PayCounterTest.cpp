// The counter's pay volume: a customer who owes pays what it owes, reviews and tips by its mood, or
// runs off; the bodyguard stops every run-off; a marked customer pays and is forgiven without him.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/Ledger.h"
#include "core/Money.h"
#include "core/PrefFlags.h"
#include "customers/Civil.h"
#include "customers/MoneyTaker.h"
#include "customers/PayManager.h"
#include "customers/ReviewFamily.h"
#include "frontend/TipBox.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/TextCatalog.h"
#include "tests/customers/CommentRig.h"

namespace bl::test {
namespace {

// The reviews window of CommentRig plus the counter: its trigger volume with the PayManager and its
// sound, the thief effect, the money pop-up, the tip notice and the register's clips.
struct PayRig : CommentRig {
    PayManager* counter = nullptr;
    GameObject* thiefEffect = nullptr;
    MoneyTaker* moneyTaker = nullptr;
    TipBox* tipBox = nullptr;
    int customers = 0;

    explicit PayRig(std::uint32_t seed = 3, bool bodyguard = false)
        : CommentRig(seed, [bodyguard](PrefStore& p) {
              if (bodyguard) PrefFlags::setFlag(p, PrefKeys::buybodyguard);
              p.setFloat(PrefKeys::money, 100);
          }) {
        registerPhysicsComponents(engine.registry());
        // Enough games owned that a review is only the one asked for.
        manager->ownedGamesCounter = 6;
        AudioManager::Instance->cashRegister = AudioClip{"cashRegister", 0};
        AudioManager::Instance->negativeErrorSfx = AudioClip{"negativeErrorSfx", 0};

        auto& pop = scene.createObject("MoneyTaker");
        moneyTaker = &pop.addComponent<MoneyTaker>();
        moneyTaker->anim = &pop.addComponent<Animator>();
        moneyTaker->moneyTxt = &scene.createObject("Amount", &pop).addComponent<Label>();
        scene.activate(pop);

        auto& tip = scene.createObject("TipBox");
        tipBox = &tip.addComponent<TipBox>();
        tipBox->tipBoxTxt = &scene.createObject("Text", &tip).addComponent<Label>();
        tipBox->tipAnim = &tip.addComponent<Animator>();
        scene.activate(tip);

        auto& volume = scene.createObject("CounterPayVolume");
        volume.transform().setPosition({0, 1, 0});
        auto& box = volume.addComponent<BoxCollider>();
        box.setSize({2.4f, 2, 1});
        box.setTrigger(true);
        counter = &volume.addComponent<PayManager>();
        counter->mySource = &volume.addComponent<AudioSource>();
        thiefEffect = &scene.createObject("ThiefEffect");
        thiefEffect->setActive(false);
        counter->ThiefEffectPos = thiefEffect;
        scene.activate(volume);
        scene.activate(*thiefEffect);
        engine.step(kFrame);
        engine.service<Ledger>().clear();
        engine.audio().recorder()->clear();
    }

    float money() { return engine.prefs().getFloat(PrefKeys::money); }
    const std::vector<Ledger::Entry>& ledger() { return engine.service<Ledger>().entries(); }
    double ledgerOf(MoneyReason reason) {
        double sum = 0;
        for (const auto& e : ledger()) sum += e.reason == reason ? e.amount : 0;
        return sum;
    }

    // A customer as a figure carries it into the cafe: tagged "civil", a kinematic body and its own
    // box, standing at `at`. It wanders nowhere, so only the test moves it.
    Civil& customer(float owes, float happiness, bool guilty = false, Vec3 at = {0, 0, 10}) {
        auto& o = scene.createObject("Civil" + std::to_string(customers++));
        o.setTag("civil");
        o.transform().setPosition(at);
        auto& c = o.addComponent<Civil>();
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({0.5f, 1.8f, 0.4f});
        box.setCenter({0, 0.9f, 0});
        o.addComponent<Rigidbody>();
        scene.activate(o);
        c.payedPrice = owes;
        c.payeable = true;
        c.sitTimer = 12;
        c.happynies = happiness;
        c.guilty = guilty;
        return c;
    }

    // Which review families were posted, oldest first, by their English texts.
    std::vector<std::string> reviews() {
        std::map<std::string, std::string> family;
        for (const ReviewFamily* f : {&ReviewFamily::highHappiness, &ReviewFamily::middleHappiness,
                                      &ReviewFamily::lowHappiness, &ReviewFamily::adultVideos})
            for (const auto& t : f->texts)
                if (const std::string* text = engine.texts().find(t.key, "english")) family.emplace(*text, f->name);
        std::vector<std::string> out;
        for (const Comment* c : stars->comments) {
            auto it = family.find(c->comment);
            out.push_back(it == family.end() ? "other: " + c->comment : it->second);
        }
        return out;
    }
    int played(const std::string& clip, float volume) {
        int n = 0;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == clip && std::fabs(e.volume - volume) < 1e-4f) ++n;
        return n;
    }
};

TEST(PayCounter, ACustomerWalkingThroughTheVolumePaysWhatItOwesOnce) {
    PayRig rig(3, true);
    Civil& owing = rig.customer(12.34f, 60);
    Civil& settled = rig.customer(40, 60, false, {3, 0, 10});
    settled.payeable = false;
    // Both walk from the street through the counter and on into the cafe, and back out again.
    for (float z = 10; z >= -10; z -= 0.1f) {
        owing.transform().setPosition({0, 0, z});
        settled.transform().setPosition({0.3f, 0, z});
        rig.engine.step(CommentRig::kFrame);
    }
    for (float z = -10; z <= 10; z += 0.1f) {
        owing.transform().setPosition({0, 0, z});
        rig.engine.step(CommentRig::kFrame);
    }
    EXPECT_FALSE(owing.payeable);
    EXPECT_EQ(owing.sitTimer, 0);
    EXPECT_DOUBLE_EQ(rig.ledgerOf(MoneyReason::SessionIncome), static_cast<double>(100 + 12.34f) - 100);
    EXPECT_FLOAT_EQ(rig.money(), 100 + 12.34f + static_cast<float>(rig.ledgerOf(MoneyReason::Tip)));
    EXPECT_EQ(rig.moneyTaker->moneyTxt->text, "+12.3$");
    EXPECT_EQ(rig.played("cashRegister", 0.5f), 1);
    EXPECT_EQ(rig.reviews(), std::vector<std::string>{"HighHappiniesComment"});
    // The one who had paid already walked through without a second payment.
    EXPECT_EQ(settled.sitTimer, 12);
    for (const auto& e : rig.ledger()) EXPECT_NE(e.reason, MoneyReason::Other);
}

TEST(PayCounter, TheReviewAtPaymentFollowsTheMood) {
    struct Case {
        float happiness;
        const char* review;
    };
    for (const Case c : {Case{90, "HighHappiniesComment"}, Case{50, "HighHappiniesComment"},
                         Case{49.9f, "MiddleHappiniesComment"}, Case{0, "MiddleHappiniesComment"},
                         Case{-0.1f, "LowHappiniesComment"}, Case{-80, "LowHappiniesComment"}}) {
        PayRig rig(5, true);
        rig.counter->Collect(rig.customer(20, c.happiness));
        EXPECT_EQ(rig.reviews(), std::vector<std::string>{c.review}) << c.happiness;
    }
}

TEST(PayCounter, TheTipFollowsTheMood) {
    // h x 0.1 plus 5 to 15, three times in four from 50 up, every other time from 0 up, never below.
    struct Case {
        float happiness;
        double lo, hi, share;
    };
    constexpr int kCustomers = 600;
    for (const Case c : {Case{90, 14, 24, 0.75}, Case{50, 10, 20, 0.75}, Case{30, 8, 18, 0.5},
                         Case{0, 5, 15, 0.5}, Case{-20, 0, 0, 0}}) {
        PayRig rig(11, true);
        int tips = 0;
        bool noticeShown = false;
        for (int i = 0; i < kCustomers; ++i) {
            const std::size_t before = rig.ledger().size();
            rig.counter->Collect(rig.customer(10, c.happiness));
            for (std::size_t k = before; k < rig.ledger().size(); ++k) {
                const Ledger::Entry& e = rig.ledger()[k];
                if (e.reason != MoneyReason::Tip) continue;
                ++tips;
                EXPECT_GE(e.amount, c.lo - 0.01) << c.happiness;
                EXPECT_LE(e.amount, c.hi + 0.01) << c.happiness;
                if (!noticeShown) {
                    // The first tip is on the notice, to the cent.
                    noticeShown = true;
                    EXPECT_EQ(rig.tipBox->tipBoxTxt->text,
                              "Customer left a tip of $" + Money::format(static_cast<float>(e.amount), 2));
                }
            }
        }
        EXPECT_NEAR(static_cast<double>(tips) / kCustomers, c.share, 0.06) << c.happiness;
        // Every customer paid its 10 in full, tip or not.
        EXPECT_NEAR(rig.ledgerOf(MoneyReason::SessionIncome), 10.0 * kCustomers, 0.5) << c.happiness;
    }
}

TEST(PayCounter, WithoutTheBodyguardThreeInTenRunOffAndWithHimNone) {
    struct Case {
        bool bodyguard;
        double share;
    };
    constexpr int kCustomers = 1000;
    for (const Case c : {Case{false, 0.3}, Case{true, 0}}) {
        PayRig rig(17, c.bodyguard);
        int ranOff = 0;
        for (int i = 0; i < kCustomers; ++i) {
            Civil& civil = rig.customer(10, 20);
            const float before = rig.money();
            rig.counter->Collect(civil);
            if (!civil.noPayEscape) {
                EXPECT_FALSE(civil.payeable);
                EXPECT_FALSE(civil.guilty);
                continue;
            }
            ++ranOff;
            // Gone with the money: marked, still owing, and the countdown starts from 0.
            EXPECT_TRUE(civil.guilty);
            EXPECT_TRUE(civil.payeable);
            EXPECT_EQ(civil.noPayEscapeSeconds(), 0);
            EXPECT_EQ(civil.sitTimer, 12);
            EXPECT_EQ(rig.money(), before);
        }
        EXPECT_NEAR(static_cast<double>(ranOff) / kCustomers, c.share, 0.04) << c.bodyguard;
        EXPECT_EQ(rig.thiefEffect->activeSelf(), ranOff > 0);
        EXPECT_EQ(rig.played("negativeErrorSfx", 0.7f), ranOff);
        EXPECT_EQ(rig.played("cashRegister", 0.5f), kCustomers - ranOff);
        EXPECT_NEAR(rig.ledgerOf(MoneyReason::SessionIncome), 10.0 * (kCustomers - ranOff), 0.5);
    }
}

TEST(PayCounter, AMarkedCustomerPaysAndLosesTheMarkOnlyWithoutTheBodyguard) {
    struct Case {
        bool bodyguard;
        float happiness;
        bool keepsMark;
        std::vector<std::string> reviews;
    };
    const std::vector<Case> cases{
        {false, 70, false, {"HighHappiniesComment", "XXXComment"}},
        {false, -30, false, {"LowHappiniesComment", "XXXComment"}},
        {true, 70, true, {"HighHappiniesComment", "XXXComment"}},
        {true, 20, true, {"MiddleHappiniesComment", "XXXComment"}},
        // An unhappy customer under the bodyguard's eyes only says how unhappy it was.
        {true, -30, true, {"LowHappiniesComment"}},
    };
    for (const Case& c : cases) {
        PayRig rig(23, c.bodyguard);
        // Many of them, so that a run-off draw would have shown.
        for (int i = 0; i < 60; ++i) {
            Civil& civil = rig.customer(7, c.happiness, true);
            rig.counter->Collect(civil);
            EXPECT_FALSE(civil.payeable);
            EXPECT_FALSE(civil.noPayEscape);
            EXPECT_EQ(civil.guilty, c.keepsMark) << c.bodyguard << " " << c.happiness;
        }
        EXPECT_NEAR(rig.ledgerOf(MoneyReason::SessionIncome), 7.0 * 60, 0.1);
        std::vector<std::string> first = rig.reviews();
        first.resize(c.reviews.size());
        EXPECT_EQ(first, c.reviews) << c.bodyguard << " " << c.happiness;
        EXPECT_EQ(rig.reviews().size(), 60 * c.reviews.size());
        EXPECT_FALSE(rig.thiefEffect->activeSelf());
    }
}

TEST(PayCounter, ACustomerWhoOwesNothingIsDoneWithoutAPaymentAndNeverRunsOff) {
    PayRig rig(29, false);
    for (int i = 0; i < 100; ++i) {
        Civil& civil = rig.customer(0, 10);
        rig.counter->Collect(civil);
        EXPECT_FALSE(civil.payeable);
        EXPECT_FALSE(civil.noPayEscape);
        EXPECT_FALSE(civil.guilty);
    }
    EXPECT_EQ(rig.ledgerOf(MoneyReason::SessionIncome), 0);
    EXPECT_EQ(rig.played("cashRegister", 0.5f), 0);
    EXPECT_FALSE(rig.moneyTaker->anim->getTrigger("saved"));
    // It still says how the visit was, and may still tip.
    EXPECT_EQ(rig.reviews().size(), 100u);
    EXPECT_GT(rig.ledgerOf(MoneyReason::Tip), 0);
}

TEST(PayCounter, ACustomerDownOrNotOwingIsLeftAlone) {
    PayRig rig(31, false);
    Civil& down = rig.customer(15, 60);
    down.dead = true;
    Civil& paid = rig.customer(15, 60);
    paid.payeable = false;
    for (Civil* c : {&down, &paid}) rig.counter->Collect(*c);
    EXPECT_TRUE(rig.ledger().empty());
    EXPECT_TRUE(rig.reviews().empty());
    EXPECT_EQ(down.sitTimer, 12);
    EXPECT_FALSE(down.noPayEscape);
}

} // namespace
} // namespace bl::test
