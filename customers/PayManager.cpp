#include "customers/PayManager.h"

#include "core/Money.h"
#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "customers/Civil.h"
#include "customers/CommentManager.h"
#include "customers/MoneyTaker.h"
#include "frontend/AudioManager.h"
#include "frontend/TipBox.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"

namespace bl {

BL_DEFINE_TYPE(PayManager)

void PayManager::describe(TypeBuilder<PayManager>& t) {
    t.field("mySource", &PayManager::mySource);
    t.field("ThiefEffectPos", &PayManager::ThiefEffectPos);
}

namespace {

// Happiness from this up writes a good review and tips three times in four; from 0 up a middling
// one that tips every other time; below 0 a bad one and no tip.
constexpr float kHappy = 50;
constexpr float kMiddling = 0;

void play(AudioSource* source, AudioClip AudioManager::* clip, float volume) {
    AudioManager* a = AudioManager::Instance;
    if (source && a) source->playOneShot(a->*clip, volume);
}

} // namespace

void PayManager::onTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.compareTag("civil")) return;
    if (Civil* c = o.getComponentInParent<Civil>()) Collect(*c);
}

bool PayManager::bodyguardHired() { return PrefFlags::flag(engine().prefs(), PrefKeys::buybodyguard); }

void PayManager::Collect(Civil& c) {
    if (!c.payeable || c.dead) return;
    CommentManager* reviews = CommentManager::Instance;
    if (bodyguardHired()) {
        // Under the bodyguard's eyes everyone pays, and a marked customer keeps its mark.
        const float h = pays(c);
        reviewAndTip(h);
        if (h >= kMiddling && c.guilty && reviews) reviews->XXXComment();
        return;
    }
    const float r = engine().random().value();
    if (c.guilty) {
        // A customer already caught once pays and is forgiven.
        reviewAndTip(pays(c));
        c.guilty = false;
        if (reviews) reviews->XXXComment();
    } else if (r >= runOffShare || c.payedPrice <= 0) {
        // A customer who owes nothing has nothing to run off with.
        reviewAndTip(pays(c));
    } else {
        runsOff(c);
    }
}

float PayManager::pays(Civil& c) {
    c.payeable = false;
    c.sitTimer = 0;
    if (c.payedPrice > 0) {
        c.bankOwed(); // the food it was served as food sales, the rest as session income
        if (MoneyTaker::Instance) MoneyTaker::Instance->GenerateMoneyTaker(c.payedPrice);
        play(mySource, &AudioManager::cashRegister, 0.5f);
    }
    return c.happynies;
}

void PayManager::reviewAndTip(float h) {
    CommentManager* reviews = CommentManager::Instance;
    if (h >= kHappy) {
        if (reviews) reviews->HighHappiniesComment();
        tip(h, 0.25f);
    } else if (h >= kMiddling) {
        if (reviews) reviews->MiddleHappiniesComment();
        tip(h, 0.5f);
    } else if (reviews) {
        reviews->LowHappiniesComment();
    }
}

void PayManager::tip(float h, float threshold) {
    Random& r = engine().random();
    if (!r.chance(threshold)) return;
    const float amount = h * 0.1f + r.range(5.0f, 15.0f);
    Money::of(engine()).add(amount, MoneyReason::Tip);
    if (TipBox::Instance) TipBox::Instance->ShowTipBox(TipBox::tipText(amount));
}

void PayManager::runsOff(Civil& c) {
    c.NoPayEscapeSTARTED();
    c.noPayEscape = true;
    c.guilty = true;
    if (ThiefEffectPos) ThiefEffectPos->setActive(true);
    play(mySource, &AudioManager::negativeErrorSfx, 0.7f);
}

} // namespace bl
