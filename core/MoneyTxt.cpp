/*
 * Rewrites the label from the store every frame; Money is built without log or ledger because it
 * only reads here.
 */
#include "core/MoneyTxt.h"

#include "core/Money.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MoneyTxt)

void MoneyTxt::describe(TypeBuilder<MoneyTxt>& t) { t.field("txt", &MoneyTxt::txt); }

void MoneyTxt::update() {
    if (txt) txt->text = Money::format(Money(engine().prefs()).read(), 2);
}

} // namespace bl
