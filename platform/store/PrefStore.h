#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bl {

// The whole persistent state: a flat key-value store of ints, floats and strings. A key holds one
// value; writing it with another type replaces it, and reading it as another type gives that type's
// default. Writes never throw during play: a store that cannot persist keeps the value in memory,
// keeps trying, and reports the failure through health() and lastError().
class PrefStore {
public:
    enum class Kind { Int, Float, String };

    // Whether every acknowledged value has reached the file. Read each frame by the game's warning
    // banner, so it is a plain member and costs nothing to look at.
    struct Health {
        bool failing = false;        // some values are held only in memory
        bool replaced = false;       // the file was deleted or replaced while the store was open
        std::uint64_t faults = 0;    // how many times the store has gone from healthy to failing
        std::size_t pending = 0;     // keys whose value is not yet in the file
        std::string file;            // the file the store writes, empty for a store in memory
        std::string reason;          // the latest failure, one line; kept after the store recovers
    };

    virtual ~PrefStore() = default;
    virtual int getInt(std::string_view key) const = 0;            // missing key -> 0
    virtual float getFloat(std::string_view key) const = 0;        // missing key -> 0.0f
    virtual std::string getString(std::string_view key) const = 0; // missing key -> ""
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteAll() = 0;
    // The kind of the stored value; none for a missing key (and from a store that cannot tell).
    virtual std::optional<Kind> kindOf(std::string_view key) const;
    // Folds the journal into the main file. Called at quiet moments (after the night's save, at
    // quit, at scene load), never in the middle of play.
    virtual void checkpoint() {}
    // Tries again to write what a failed write left in memory, and checks that the file is still
    // the one that was opened. The engine calls it about once a second, and once more at quit.
    virtual void service() {}
    // Every key in sorted order with its value rendered as text, for the state digest and debugging.
    virtual std::vector<std::pair<std::string, std::string>> snapshot() const = 0;

    const Health& health() const { return health_; }

    // The most recent write that could not be persisted, as one line; empty while every write has
    // reached the file. It stays until clearError(), so a caller that checks at quiet moments still
    // learns of a failure in the middle of play.
    virtual std::string lastError() const;
    virtual void clearError();

    static std::string_view kindName(Kind kind);

protected:
    Health health_;
};

} // namespace bl
