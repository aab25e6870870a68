/*
 * Sums the recorded cash changes, over the whole game or for one day split by reason.
 */
#include "core/Ledger.h"

namespace bl {

double Ledger::total() const {
    double sum = 0;
    for (const Entry& e : entries_) sum += e.amount;
    return sum;
}

std::map<MoneyReason, double> Ledger::dayTotals(int day) const {
    std::map<MoneyReason, double> sums;
    // A reason met for the first time starts at 0, so entries of 25 and -10 under it give 15.
    for (const Entry& e : entries_)
        if (e.day == day) sums[e.reason] += e.amount;
    return sums;
}

} // namespace bl
