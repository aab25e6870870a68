#include "core/MoneyTxt.h"

#include "core/Money.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MoneyTxt)

void MoneyTxt::describe(TypeBuilder<MoneyTxt>& t) { t.field("txt", &MoneyTxt::txt); }

void MoneyTxt::update() {
    if (txt) txt->text = Money::format(Money(engine().prefs()).read(), 2);
}

} // namespace bl
