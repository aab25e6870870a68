#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/store/PrefStore.h"

namespace bl {

// The store kept in memory only: for unit tests, and as the read side of the file store.
class MemoryPrefStore final : public PrefStore {
public:
    using Value = std::variant<int, float, std::string>;

    int getInt(std::string_view key) const override;
    float getFloat(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    std::optional<Kind> kindOf(std::string_view key) const override;
    void deleteAll() override;
    std::vector<std::pair<std::string, std::string>> snapshot() const override;

    // The stored value, or null for a missing key.
    const Value* find(std::string_view key) const;
    std::size_t size() const { return values_.size(); }

    // How snapshot() shows a value: ints in decimal, floats in the shortest form that reads back
    // to the same float, strings as they are.
    static std::string render(const Value& value);

private:
    // Lets a string_view find a std::string key without building one.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    template <typename T>
    void put(std::string_view key, T&& value);

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

} // namespace bl
