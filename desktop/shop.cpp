#include "desktop/shop.h"

#include "core/Money.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(shop)

void shop::describe(TypeBuilder<shop>& t) { t.field("moneyTxt", &shop::moneyTxt); }

void shop::update() {
    if (moneyTxt) moneyTxt->text = Money::format(Money(engine().prefs()).read(), 0);
}

} // namespace bl
