#pragma once
// A store in memory whose health a test sets by hand, to show what the game does with a store that
// cannot write its file.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/ForwardingPrefStore.h"

namespace bl::test {

class ScriptedPrefStore final : public ForwardingPrefStore {
public:
    // A fault begins (or, for a replaced file, a new one begins even while failing).
    void fail(std::string reason, bool replaced = false) {
        if (!health_.failing || replaced) ++health_.faults;
        health_.replaced = replaced;
        health_.failing = true;
        health_.reason = std::move(reason);
    }
    void heal() { health_.failing = false; }
};

} // namespace bl::test
