#pragma once
// A test store that keeps its values in memory and lets a test add one behaviour on top (a health it
// sets by hand, a count of checkpoints) without repeating the plumbing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/MemoryPrefStore.h"
#include "platform/store/PrefStore.h"

namespace bl::test {

class ForwardingPrefStore : public PrefStore {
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

private:
    MemoryPrefStore inner_;
};

} // namespace bl::test
