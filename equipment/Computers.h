#pragma once
#include <string>

#include "equipment/SeatedCustomer.h"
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
    Label* computersNameTxt = nullptr;
    Label* totalPrice = nullptr;
    Label* computerStars = nullptr;
    GameObject* empty = nullptr;    // free
    GameObject* full = nullptr;     // taken
    GameObject* setupNot = nullptr; // not set up
    float totalEarnedPrices = 0;    // written by the seated customer
    std::string computerName;
    float stars = 0; // 0 while the seat is not ready
    GameObject* placeHolderJoystick = nullptr;
    GameObject* placeHolderPc = nullptr;
    GameObject *limitless = nullptr, *hour1 = nullptr, *hour2 = nullptr, *hourhalf = nullptr;
    Slider* sitSlider = nullptr;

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

    SeatedCustomer* myCivil = nullptr; // the seated customer, for the bar
    SeatedCustomer* _civil = nullptr;  // the same customer, for sizing the bar
};

} // namespace bl
