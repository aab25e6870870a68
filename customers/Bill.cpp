/*
 * Lists the open bills, totals and pays the ticked ones, and ages them all day by day. Two views
 * of the list are in play: `bills`, a snapshot renewed by a refresh and used for the total and the
 * payment, and the window's children, read live for saving and aging. Paid, penalised and
 * foreclosed bills all leave through one removal step that also deals with their save slot. A
 * penalty goes back through BillGenerator as a new bill, while a foreclosure takes items through
 * AllOrdersList.
 */
#include "customers/Bill.h"

#include <optional>

#include "core/LocalizedText.h"
#include "core/MessagePort.h"
#include "core/Money.h"
#include "customers/AllOrdersList.h"
#include "customers/BillGenerator.h"
#include "customers/BillSaver.h"
#include "customers/PayBill.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCatalog.h"

namespace bl {

BL_DEFINE_TYPE(Bill)

void Bill::describe(TypeBuilder<Bill>& t) {
    t.field("bills", &Bill::bills);
    t.field("billChild", &Bill::billChild);
    t.field("payButton", &Bill::payButton);
    t.field("txtTotalPrice", &Bill::txtTotalPrice);
    t.field("txtMoney", &Bill::txtMoney);
    t.field("totalPrice", &Bill::totalPrice);
    t.field("_comment", &Bill::_comment);
    t.field("_coomment", &Bill::_coomment);
    t.operation("BillOpened", &Bill::BillOpened);
    t.operation("CalculatePrice", &Bill::CalculatePrice);
    t.operation("PayButton", &Bill::PayButton);
    t.operation("checkagainallinf", &Bill::checkagainallinf);
    t.operation("AllBillsaverUpdate", &Bill::AllBillsaverUpdate);
    t.operation("AddWaitingTime", &Bill::AddWaitingTime);
}

void Bill::awake() { Instance = this; }

Bill::~Bill() {
    if (Instance == this) Instance = nullptr;
}

// Reads the children as they are now, leaving out those marked destroyed and those without a
// PayBill. With no list set the result is empty, so aging and saving then do nothing.
std::vector<PayBill*> Bill::entries() const {
    std::vector<PayBill*> out;
    if (!billChild) return out;
    for (Transform* child : billChild->transform().children())
        if (!child->gameObject().destroyed())
            if (auto* entry = child->gameObject().getComponent<PayBill>()) out.push_back(entry);
    return out;
}

// The total is recomputed along with the list because it counts only entries in `bills`; a bill
// generated since the last refresh is not part of either.
void Bill::refresh() {
    _bills.clear();
    for (PayBill* entry : entries()) _bills.emplace_back(entry);
    bills = _bills;
    CalculatePrice();
}

void Bill::BillOpened() { refresh(); }

void Bill::checkagainallinf() { refresh(); }

// Ticked bills of 120 and 80 beside an unticked one of 50 give 200.
void Bill::CalculatePrice() {
    int total = 0;
    for (PayBill* entry : bills)
        if (entry && entry->_checked) total += entry->billPrice;
    totalPrice = total;
}

void Bill::lateUpdate() {
    if (!billChild || !billChild->activeInHierarchy()) return;
    if (txtMoney) txtMoney->text = Money::format(Money::of(engine()).read(), 1);
    bool anyBill = false;
    for (PayBill* entry : bills)
        if (entry) anyBill = true;
    // A total of 0 keeps the button off, which covers both nothing ticked and the wait after a
    // payment.
    if (payButton) payButton->clickable = anyBill && totalPrice > 0;
    if (txtTotalPrice) txtTotalPrice->text = std::to_string(totalPrice) + "$";
}

void Bill::PayButton() {
    Money money = Money::of(engine());
    // The whole sum is compared before anything is spent: with 150 in hand and 100 and 80 ticked,
    // 150 is below 180 and neither bill is paid.
    if (totalPrice <= 0 || money.read() < static_cast<float>(totalPrice)) return;
    for (PayBill* entry : bills) {
        if (!entry || !entry->_checked) continue;
        // A fine (an overdue bill's penalty, a customer's unfair hit, a miner found by the police) is
        // booked as a fine; every other bill as a bill.
        const bool fine = entry->isPenalty() || entry->billName == "Unfair attack" || entry->billName == "Miner Penalty";
        money.spend(static_cast<float>(entry->billPrice), fine ? MoneyReason::Fine : MoneyReason::Bill);
        remove(*entry);
    }
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioManager::Instance->cashRegister, 0.5f, 0);
    invoke("checkagainallinf", refreshDelay);
    // Zeroed at once rather than at the delayed refresh, so a second press before the total is
    // recalculated stops at the first check.
    totalPrice = 0;
}

void Bill::AllBillsaverUpdate() {
    // Every entry in the list, not only those of the last refresh: a bill created since then would
    // otherwise be saved with the days it had when it came.
    for (PayBill* entry : entries()) entry->BillSaveUpdate();
}

// The slot is told before the despawn, while the entry that points to it is still there to read.
// An entry without a slot is simply despawned.
void Bill::remove(PayBill& entry) {
    if (entry.mysaver) entry.mysaver->DeleteSavedObject();
    engine().templates().despawn(entry.gameObject());
}

// Upper bounds are exclusive: 499 takes 1 item, 500 takes 2, 4999 takes 6, and from 5000 on the
// number is drawn.
int Bill::foreclosureCount(int amount) {
    if (amount < 500) return 1;
    if (amount < 1000) return 2;
    if (amount < 2000) return 3;
    if (amount < 3000) return 4;
    if (amount < 4000) return 5;
    if (amount < 5000) return 6;
    return engine().random().rangeInclusive(6, 8);
}

// The pieces come out in the order of the keys, which is what lets callers index them, with the
// sender at 0. On the first missing text it returns false with `out` only partly filled, so the
// result must be checked before use.
bool Bill::compose(std::initializer_list<std::string_view> keys, std::vector<std::string>& out) const {
    out.clear();
    for (std::string_view key : keys) {
        std::optional<std::string> text = LocalizedText::fromCatalog(engine().texts(), key).select(engine().prefs());
        if (!text) return false;
        out.push_back(std::move(*text));
    }
    return true;
}

void Bill::foreclose(PayBill& entry) {
    const int debt = entry.billPrice;
    if (AllOrdersList* list = AllOrdersList::Instance) {
        // The deletion draws from the list as it stands, so it is collected first to match what is
        // placed now.
        list->CheckAllItems();
        list->DeleteListItems(foreclosureCount(debt));
    }
    std::vector<std::string> t;
    if (compose({Texts::foreclosureSender, Texts::foreclosureBefore, Texts::foreclosureAfter, Texts::foreclosureEnd}, t)) {
        _comment = t[1] + entry.billName + t[2] + std::to_string(debt) + t[3];
        engine().service<MessagePort>().mail(t[0], _comment);
    }
    // Removed last because the mail still reads the bill's name. This also runs when the mail
    // could not be composed: the items and the bill go either way.
    remove(entry);
}

void Bill::penalise(PayBill& entry) {
    // Price and name are copied out because the entry is removed before either is used again. An
    // overdue "Rent" of 300 comes back as "#Penalty:Rent" for 600.
    const int amount = entry.billPrice;
    const std::string name = entry.billName;
    const std::string penaltyName = std::string(penaltyPrefix) + name;
    remove(entry);
    if (BillGenerator::Instance) BillGenerator::Instance->Generate(2 * amount, penaltyName);
    std::vector<std::string> t;
    if (compose({Texts::penaltySender, Texts::penaltyBefore, Texts::penaltyAfter, Texts::penaltyAmount, Texts::penaltyEnd},
                t)) {
        _coomment = t[1] + name + t[2] + penaltyName + t[3] + std::to_string(2 * amount) + t[4];
        engine().service<MessagePort>().mail(t[0], _coomment);
    }
}

void Bill::AddWaitingTime() {
    // The entries are gathered before any bill changes, since the loop below removes children and
    // adds new ones. A penalty bill created here is therefore neither aged nor judged until the
    // next call.
    _MYWaitingbills.clear();
    for (PayBill* entry : entries()) _MYWaitingbills.emplace_back(entry);
    for (PayBill* entry : _MYWaitingbills)
        if (entry) ++entry->waitingTime;
    for (PayBill* entry : _MYWaitingbills) {
        // A bill is overdue on the very day its count reaches `daysToPay`, not the day after.
        if (!entry || entry->waitingTime < PayBill::daysToPay) continue;
        if (entry->isPenalty()) foreclose(*entry);
        else penalise(*entry);
    }
}

} // namespace bl
