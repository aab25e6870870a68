/*
 * Keeps typed preferences in a hash map of variants. Getters go through find() and return the
 * type's default when the key is missing or holds another type, without converting. Setters
 * replace the value along with its type, so a key has one value at a time. The map has no useful
 * order, so snapshot() sorts its rows.
 */
#include "platform/store/MemoryPrefStore.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace bl {

// The pointer stays good while other keys are added, since map nodes don't move, but not past
// deleteAll(). Setting the same key changes the value behind it.
const MemoryPrefStore::Value* MemoryPrefStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int MemoryPrefStore::getInt(std::string_view key) const {
    const Value* v = find(key);
    // An int stored here isn't read through getFloat() or the reverse: after setFloat("a", 2),
    // getInt("a") is 0.
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : 0;
}

float MemoryPrefStore::getFloat(std::string_view key) const {
    const Value* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string MemoryPrefStore::getString(std::string_view key) const {
    const Value* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

template <typename T>
void MemoryPrefStore::put(std::string_view key, T&& value) {
    // Overwriting an existing key reuses its node: no key allocation on the common path.
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::forward<T>(value);
    else
        values_.emplace(std::string(key), std::forward<T>(value));
}

void MemoryPrefStore::setInt(std::string_view key, int value) { put(key, value); }
void MemoryPrefStore::setFloat(std::string_view key, float value) { put(key, value); }

// Separate from put() because the variant holds a std::string, not a view, and an existing string
// can be overwritten in place.
void MemoryPrefStore::setString(std::string_view key, std::string_view value) {
    if (auto it = values_.find(key); it != values_.end()) {
        if (auto* s = std::get_if<std::string>(&it->second))
            s->assign(value); // keeps the string's buffer
        else
            it->second = std::string(value);
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
}

bool MemoryPrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefStore::Kind> MemoryPrefStore::kindOf(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return std::nullopt;
    return static_cast<Kind>(v->index()); // the variant's order is the order of Kind
}

void MemoryPrefStore::deleteAll() { values_.clear(); }

std::string MemoryPrefStore::render(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[32];
        // Without a precision to_chars writes the shortest text that restores the float, so 0.1f
        // gives "0.1".
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    }
    return std::get<std::string>(value);
}

std::vector<std::pair<std::string, std::string>> MemoryPrefStore::snapshot() const {
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(values_.size());
    for (const auto& [key, value] : values_) rows.emplace_back(key, render(value));
    // Makes equal contents give equal snapshots, whatever order the keys were written in.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return rows;
}

} // namespace bl
