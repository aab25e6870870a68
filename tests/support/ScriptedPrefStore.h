#pragma once
// A store in memory whose health a test sets by hand, to show what the game does with a store that
// cannot write its file.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/MemoryPrefStore.h"
#include "platform/store/PrefStore.h"

namespace bl::test {

class ScriptedPrefStore final : public PrefStore {
public:
    int getInt(std::string_view k) const override { return inner_.getInt(k); }
    float getFloat(std::string_view k) const override { return inner_.getFloat(k); }
    std::string getString(std::string_view k) const override { return inner_.getString(k); }
    void setInt(std::string_view k, int v) override { inner_.setInt(k, v); }
    void setFloat(std::string_view k, float v) override { inner_.setFloat(k, v); }
    void setString(std::string_view k, std::string_view v) override { inner_.setString(k, v); }
    bool hasKey(std::string_view k) const override { return inner_.hasKey(k); }
    void deleteAll() override { inner_.deleteAll(); }
    std::vector<std::pair<std::string, std::string>> snapshot() const override { return inner_.snapshot(); }

    // A fault begins (or, for a replaced file, a new one begins even while failing).
    void fail(std::string reason, bool replaced = false) {
        if (!health_.failing || replaced) ++health_.faults;
        health_.replaced = replaced;
        health_.failing = true;
        health_.reason = std::move(reason);
    }
    void heal() { health_.failing = false; }

private:
    MemoryPrefStore inner_;
};

} // namespace bl::test
