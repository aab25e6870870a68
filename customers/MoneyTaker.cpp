/*
 * Writes an incoming amount on a label and then triggers the pop-up's animation; either part works
 * without the other.
 */
#include "customers/MoneyTaker.h"

#include <cstdio>

#include "platform/animation/Animator.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(MoneyTaker)

void MoneyTaker::describe(TypeBuilder<MoneyTaker>& t) {
    t.field("anim", &MoneyTaker::anim);
    t.field("moneyTxt", &MoneyTaker::moneyTxt);
    t.operation("GenerateMoneyTaker", &MoneyTaker::GenerateMoneyTaker);
}

void MoneyTaker::awake() { Instance = this; }

MoneyTaker::~MoneyTaker() {
    if (Instance == this) Instance = nullptr;
}

void MoneyTaker::GenerateMoneyTaker(float amount) {
    if (moneyTxt) {
        // Holds even the longest finite float: two signs, 39 digits, the point, one decimal, the
        // dollar sign and the terminator make 45 characters. An amount of 12 reads "+12.0$".
        char buf[48];
        std::snprintf(buf, sizeof buf, "+%.1f$", static_cast<double>(amount));
        moneyTxt->text = buf;
    }
    if (anim) anim->setTrigger("saved");
}

} // namespace bl
