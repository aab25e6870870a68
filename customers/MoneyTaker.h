#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Animator;
class Label;

// The pop-up that shows money coming in: "+12.5$".
class MoneyTaker : public Component {
    BL_COMPONENT(MoneyTaker)
public:
    static inline MoneyTaker* Instance = nullptr;

    Ref<Animator> anim; // trigger "saved" plays the pop-up
    Ref<Label> moneyTxt;

    void GenerateMoneyTaker(float amount);

    void awake() override;
    ~MoneyTaker() override;
};

} // namespace bl
