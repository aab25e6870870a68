#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class Civil;
class GameObject;

// The counter's pay volume: a customer who owes money and walks through it pays, tips by its mood
// and writes its review, or, now and then, runs off without paying. With the bodyguard hired nobody
// runs off. Sits on the trigger volume's object, which hears the customers enter.
class PayManager : public Component {
    BL_COMPONENT(PayManager)
public:
    Ref<AudioSource> mySource;      // the register and the run-off alarm
    Ref<GameObject> ThiefEffectPos; // shown when a customer runs off

    // The share of customers without the mark who run off when there is no bodyguard.
    static constexpr float runOffShare = 0.3f;

    // What the counter does with a customer who reached it; nothing unless it owes money.
    void Collect(Civil& civil);

    void onTriggerEnter(Collider& other) override;

private:
    // The customer hands over what it owes; returns its happiness.
    float pays(Civil& civil);
    // The review and the tip that follow a payment.
    void reviewAndTip(float happiness);
    // A tip when a fresh draw lies above `threshold`.
    void tip(float happiness, float threshold);
    void runsOff(Civil& civil);
    bool bodyguardHired();
};

} // namespace bl
