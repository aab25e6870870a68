#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Button;
class GameObject;
class Label;
class PayBill;

// The bills window of the cafe computer: the open bills, the ticked total and the pay button, and
// each night the bills' aging, which turns an overdue bill into a penalty bill of twice the amount and
// an overdue penalty bill into the foreclosure of some placed items.
class Bill : public Component {
    BL_COMPONENT(Bill)
public:
    static inline Bill* Instance = nullptr;

    // The prefix of a penalty bill's name, followed by the overdue bill's name.
    static constexpr std::string_view penaltyPrefix = "#Penalty:";
    // Texts of the two mails (assets/text/bills.json); each message is pieces around the bill's name
    // and amount.
    struct Texts {
        static constexpr std::string_view foreclosureSender = "bills.foreclosure.sender";
        static constexpr std::string_view foreclosureBefore = "bills.foreclosure.before_name";
        static constexpr std::string_view foreclosureAfter = "bills.foreclosure.after_name";
        static constexpr std::string_view foreclosureEnd = "bills.foreclosure.after_amount";
        static constexpr std::string_view penaltySender = "bills.penalty.sender";
        static constexpr std::string_view penaltyBefore = "bills.penalty.before_name";
        static constexpr std::string_view penaltyAfter = "bills.penalty.after_name";
        static constexpr std::string_view penaltyAmount = "bills.penalty.before_amount";
        static constexpr std::string_view penaltyEnd = "bills.penalty.after_amount";
        static constexpr std::string_view windowPay = "bills.window.pay";
        static constexpr std::string_view windowTotal = "bills.window.total";
        static constexpr std::string_view windowMoney = "bills.window.money";
        static constexpr std::string_view windowEmpty = "bills.window.empty";
        static constexpr std::string_view all[] = {foreclosureSender, foreclosureBefore, foreclosureAfter,
                                                   foreclosureEnd,    penaltySender,     penaltyBefore,
                                                   penaltyAfter,      penaltyAmount,     penaltyEnd,
                                                   windowPay,         windowTotal,       windowMoney,
                                                   windowEmpty};
    };

    std::vector<Ref<PayBill>> bills; // the entries at the last refresh, in list order
    Ref<GameObject> billChild;        // the window's list, whose children are the entries
    Ref<Button> payButton;
    Ref<Label> txtTotalPrice;
    Ref<Label> txtMoney;
    int totalPrice = 0; // the ticked bills' sum at the last calculation

    // The window was shown: the entries are collected afresh and the total recomputed.
    void BillOpened();
    void CalculatePrice();
    // Pays every ticked bill when the money covers the total; too little money does nothing.
    void PayButton();
    // The refresh after a payment, 0.25 s later.
    void checkagainallinf();
    // Copies each entry's days waited into its save slot.
    void AllBillsaverUpdate();
    // A day passed: every bill waits a day longer; overdue bills turn into penalty bills, overdue
    // penalty bills forecloses placed items.
    void AddWaitingTime();

    // How many items an unpaid penalty bill of `amount` takes (a draw from 6 to 8 beyond 5000).
    int foreclosureCount(int amount);

    static constexpr double refreshDelay = 0.25;

    void awake() override;
    // After the entries copied their tick boxes, so the total shown is this frame's.
    void lateUpdate() override;
    ~Bill() override;

private:
    void refresh();
    std::vector<PayBill*> entries() const;
    void foreclose(PayBill& entry);
    void penalise(PayBill& entry);
    void remove(PayBill& entry);
    // The pieces of a mail, each in the player's language, when every piece has one.
    bool compose(std::initializer_list<std::string_view> keys, std::vector<std::string>& out) const;

    std::vector<Ref<PayBill>> _bills;
    std::vector<Ref<PayBill>> _MYWaitingbills;
    std::string _comment;  // the last foreclosure mail
    std::string _coomment; // the last penalty mail
};

} // namespace bl
