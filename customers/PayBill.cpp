#include "customers/PayBill.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(PayBill)

void PayBill::describe(TypeBuilder<PayBill>& t) {
    t.field("txtprice", &PayBill::txtprice);
    t.field("txtbillName", &PayBill::txtbillName);
    t.field("billPrice", &PayBill::billPrice);
    t.field("billName", &PayBill::billName);
}

void PayBill::showBill() {
    if (txtprice) txtprice->text = std::to_string(billPrice) + "$";
    if (txtbillName) txtbillName->text = billName;
}

} // namespace bl
