#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class Label;

// The pop-up that tells the player an order was delivered: the seat's name and what it brought in.
class OrderTaker : public Component {
    BL_COMPONENT(OrderTaker)
public:
    static inline OrderTaker* Instance = nullptr;

    Ref<Animator> anim; // trigger "ordertaker" plays the pop-up
    Ref<Label> desktopNameTxt;
    Ref<Label> deliveredPriceTxt;

    void GenerateOrderTaker(std::string seatName, float price);

    void awake() override;
    ~OrderTaker() override;
};

} // namespace bl
