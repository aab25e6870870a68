#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class BillSaver;
class Label;
class RichLabel;
class Toggle;

// One bill in the bills window: its amount, name and the days it has waited, with a tick box for
// paying it together with others.
class PayBill : public Component {
    BL_COMPONENT(PayBill)
public:
    // A bill's name beginning with this marks a penalty bill (an overdue bill, twice the amount).
    static constexpr char penaltyMark = '#';
    // The days a bill may wait; once it has waited longer it turns into a penalty bill or forecloses.
    static constexpr int daysToPay = 4;

    Ref<Label> txtprice;
    Ref<Label> txtbillName;
    Ref<Label> txtWaitingTime;
    Ref<RichLabel> txtDayInfo;
    int billPrice = 0; // whole currency units
    std::string billName;
    bool _checked = false; // ticked for payment, read from the tick box every frame
    int waitingTime = 0;   // days waited; a new bill keeps the template's value
    Ref<BillSaver> mysaver;
    Ref<Toggle> checkBtn;

    bool isPenalty() const { return !billName.empty() && billName.front() == penaltyMark; }

    // Writes the amount and the name into the entry's labels.
    void showBill();
    // Copies the days waited into the bill's save slot, when it has one.
    void BillSaveUpdate();

    // "DAY: N" and "You must pay within N days!", the same words in every language.
    static std::string dayText(int waitingTime);
    static std::string dayInfoText(int waitingTime);

    void update() override;
};

} // namespace bl
