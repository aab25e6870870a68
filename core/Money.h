#pragma once
#include <string>

namespace bl {

class PrefStore;

// The player's cash, kept only under "money" in the store: every change is one read, one sum and one
// write at the moment it happens, so nothing can hold a stale copy.
class Money {
public:
    explicit Money(PrefStore& store) : store_(store) {}

    float read() const;
    // Adds `amount` (negative to take money away); no bound is put on the result.
    void add(float amount);
    // Takes `price` when the cash is at least that much; otherwise changes nothing and returns false.
    bool spend(float price);

    // The amount with exactly `decimals` digits after the point, independent of the locale.
    static std::string format(float amount, int decimals);

private:
    PrefStore& store_;
};

} // namespace bl
