#pragma once
#include <map>
#include <vector>

#include "core/MoneyReason.h"

namespace bl {

// Every change of the player's cash since the game started, with its reason and the game day it
// happened on (an engine service; Money writes to it). The night's summary reads a day's totals.
class Ledger {
public:
    struct Entry {
        int day = 0;
        MoneyReason reason = MoneyReason::Other;
        double amount = 0; // positive in, negative out
    };

    void record(int day, MoneyReason reason, double amount) { entries_.push_back({day, reason, amount}); }
    // A new game starts an empty ledger.
    void clear() { entries_.clear(); }

    const std::vector<Entry>& entries() const { return entries_; }
    double total() const;
    // The sums of one day by reason; reasons without an entry that day are absent.
    std::map<MoneyReason, double> dayTotals(int day) const;

private:
    std::vector<Entry> entries_;
};

} // namespace bl
