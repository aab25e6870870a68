/*
 * Mirrors one bill's fields into its labels every frame and watches its tick box. Other code can
 * change the amount, name or days directly, and the next update shows it. A changed tick goes into
 * _checked and makes the Bill singleton recalculate its total. The save slot is not part of that
 * loop: it gets the days waited only when BillSaveUpdate is called.
 */
#include "customers/PayBill.h"

#include "customers/Bill.h"
#include "customers/BillSaver.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichLabel.h"
#include "platform/ui/Toggle.h"

namespace bl {

BL_DEFINE_TYPE(PayBill)

void PayBill::describe(TypeBuilder<PayBill>& t) {
    t.field("txtprice", &PayBill::txtprice);
    t.field("txtbillName", &PayBill::txtbillName);
    t.field("txtWaitingTime", &PayBill::txtWaitingTime);
    t.field("txtDayInfo", &PayBill::txtDayInfo);
    t.field("billPrice", &PayBill::billPrice);
    t.field("billName", &PayBill::billName);
    t.field("_checked", &PayBill::_checked);
    t.field("waitingTime", &PayBill::waitingTime);
    t.field("mysaver", &PayBill::mysaver);
    t.field("checkBtn", &PayBill::checkBtn);
    t.operation("BillSaveUpdate", &PayBill::BillSaveUpdate);
}

std::string PayBill::dayText(int waitingTime) { return "DAY: " + std::to_string(waitingTime); }

std::string PayBill::dayInfoText(int waitingTime) {
    // With daysToPay at 4, a bill that has waited 1 day reads 3 days left.
    return "You must pay within " + std::to_string(daysToPay - waitingTime) + " days!";
}

void PayBill::showBill() {
    if (txtprice) txtprice->text = std::to_string(billPrice) + "$";
    if (txtbillName) txtbillName->text = billName;
    if (txtWaitingTime) txtWaitingTime->text = dayText(waitingTime);
    if (txtDayInfo) txtDayInfo->text = dayInfoText(waitingTime);
}

void PayBill::BillSaveUpdate() {
    if (mysaver) mysaver->billWaitingTime = waitingTime;
}

void PayBill::update() {
    if (checkBtn) {
        const bool ticked = checkBtn->isOn();
        // Ticking or unticking changes what the pay button would take, so the total follows at once.
        if (ticked != _checked) {
            // Stored before the call, so the total is worked out with the new tick in place, and
            // once per change instead of every frame.
            _checked = ticked;
            if (Bill::Instance) Bill::Instance->CalculatePrice();
        }
    }
    showBill();
}

} // namespace bl
