/*
 * Writes a delivery's seat name and income into the pop-up's labels, then fires its animation;
 * callers reach it through the static Instance.
 */
#include "customers/OrderTaker.h"

#include <cstdio>

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(OrderTaker)

void OrderTaker::describe(TypeBuilder<OrderTaker>& t) {
    t.field("anim", &OrderTaker::anim);
    t.field("desktopNameTxt", &OrderTaker::desktopNameTxt);
    t.field("deliveredPriceTxt", &OrderTaker::deliveredPriceTxt);
    t.operation("GenerateOrderTaker", &OrderTaker::GenerateOrderTaker);
}

void OrderTaker::awake() { Instance = this; }

OrderTaker::~OrderTaker() {
    // A newer OrderTaker may already have taken over Instance, so only its current holder clears
    // it.
    if (Instance == this) Instance = nullptr;
}

void OrderTaker::GenerateOrderTaker(std::string seatName, float price) {
    if (desktopNameTxt) desktopNameTxt->text = std::move(seatName);
    if (deliveredPriceTxt) {
        char buf[48];
        // A price of 12.5 reads "+12.5$"; 48 bytes hold even the largest float.
        std::snprintf(buf, sizeof buf, "+%.1f$", static_cast<double>(price));
        deliveredPriceTxt->text = buf;
    }
    if (anim) anim->setTrigger("ordertaker");
}

} // namespace bl
