#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Button;
class GameObject;
class Label;

// The staff window: hires the chef and the bodyguard, 799 each, for good. A hired character is
// shown at once and its button stays unclickable; the store keeps "buychef" / "buybodyguard" at 50.
class WorkersPanel : public Component {
    BL_COMPONENT(WorkersPanel)
public:
    static constexpr float kWage = 799;
    static constexpr int kHired = 50;

    Ref<Label> moneyTxt;
    Ref<Button> buyChefButton;
    Ref<Button> buybodyguardButton;
    Ref<GameObject> chef;
    Ref<GameObject> bodyguard;

    void start() override;
    void update() override;
    void BUTTON_CHEFBUY();
    void BUTTON_BODYGUARDBUY();

    // Hired means the key holds more than 5.
    static bool hired(int flag) { return flag > 5; }
};

} // namespace bl
