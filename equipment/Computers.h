#pragma once
#include <string>

#include "equipment/SeatedCustomer.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Label;
class Slider;

// One seat's row in the cafe computer's list: its name, stars and takings, whether it is free, taken
// or not set up, the session length its customer chose and a bar of the time left.
class Computers : public Component {
    BL_COMPONENT(Computers)
public:
    Ref<Label> computersNameTxt;
    Ref<Label> totalPrice;
    Ref<Label> computerStars;
    Ref<GameObject> empty;    // free
    Ref<GameObject> full;     // taken
    Ref<GameObject> setupNot; // not set up
    float totalEarnedPrices = 0;    // written by the seated customer
    std::string computerName;
    float stars = 0; // 0 while the seat is not ready
    Ref<GameObject> placeHolderJoystick;
    Ref<GameObject> placeHolderPc;
    Ref<GameObject> limitless, hour1, hour2, hourhalf;
    Ref<Slider> sitSlider;

    // Seat names with this prefix are computers; every other seat is a console.
    static constexpr std::string_view computerPrefix = "desktop";
    static constexpr double sitTimerDelay = 2.0;

    void SetEmpty();
    void SetFull(SeatedCustomer* civil);
    // Sizes the bar to the seated customer's whole remaining visit.
    void setSitTimer();
    void Set1Hour();
    void Set2Hour();
    void SetHalfHour();
    void SetLimitless();

    void update() override;

private:
    void showLength(GameObject* label);

    Ref<SeatedCustomer> myCivil; // the seated customer, for the bar
    Ref<SeatedCustomer> _civil;  // the same customer, for sizing the bar
};

} // namespace bl
