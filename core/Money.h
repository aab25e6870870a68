#pragma once
#include <string>

#include "core/MoneyReason.h"

namespace bl {

class Engine;
class Ledger;
class Log;
class PrefStore;

// The player's cash, kept only under "money" in the store: every change is one read, one sum and one
// write at the moment it happens, so nothing can hold a stale copy. Each change made names its
// reason and goes into the ledger, when there is one.
class Money {
public:
    // `log`, when given, is told "money error" of a change that was refused.
    explicit Money(PrefStore& store, Log* log = nullptr, Ledger* ledger = nullptr)
        : store_(store), log_(log), ledger_(ledger) {}
    // The engine's store, log and ledger: what game code uses.
    static Money of(Engine& engine);

    float read() const;
    // Adds `amount` (negative to take money away); no bound is put on the result, except that it
    // stays a finite number: a sum that would be NaN or infinite is refused and the cash is kept.
    bool add(float amount, MoneyReason reason = MoneyReason::Other);
    // Takes `price` when the cash is at least that much; otherwise changes nothing and returns false.
    // A price that is not a finite number is refused as well.
    bool spend(float price, MoneyReason reason = MoneyReason::Purchase);

    // The amount with exactly `decimals` digits after the point, independent of the locale; "0" for
    // a value that is not a finite number, which the store never holds for money.
    static std::string format(float amount, int decimals);

private:
    bool write(float before, float cash, MoneyReason reason);

    PrefStore& store_;
    Log* log_;
    Ledger* ledger_;
};

} // namespace bl
