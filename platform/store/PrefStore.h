#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bl {

// The whole persistent state: a flat key-value store of ints, floats and strings. A key holds one
// value; writing it with another type replaces it, and reading it as another type gives that type's
// default. Writes never throw during play: a store that cannot persist keeps the value in memory and
// reports the failure through lastError().
class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual int getInt(std::string_view key) const = 0;            // missing key -> 0
    virtual float getFloat(std::string_view key) const = 0;        // missing key -> 0.0f
    virtual std::string getString(std::string_view key) const = 0; // missing key -> ""
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteAll() = 0;
    // Folds the journal into the main file. Called at quiet moments (after the night's save, at
    // quit, at scene load), never in the middle of play.
    virtual void checkpoint() {}
    // Every key in sorted order with its value rendered as text, for the state digest and debugging.
    virtual std::vector<std::pair<std::string, std::string>> snapshot() const = 0;

    // The most recent write that could not be persisted, as one line; empty while every write has
    // reached the file. It stays until clearError(), so a caller that checks at quiet moments still
    // learns of a failure in the middle of play.
    virtual std::string lastError() const;
    virtual void clearError();
};

} // namespace bl
