/*
 * Rewrites the money label every frame from the cash read out of the preferences, formatted with
 * no decimals.
 */
#include "desktop/shop.h"

#include "core/Money.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(shop)

void shop::describe(TypeBuilder<shop>& t) { t.field("moneyTxt", &shop::moneyTxt); }

void shop::update() {
    if (moneyTxt) moneyTxt->text = Money::format(Money(engine().prefs()).read(), 0);
}

} // namespace bl
