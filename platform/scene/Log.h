#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace bl {

// The diagnostic log: lines for developers, never part of the play. Keeps the recent lines in memory
// (tests read them) and hands each to an optional sink (the terminal, a file).
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text);

    const std::deque<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }
    void setSink(std::function<void(const Line&)> sink) { sink_ = std::move(sink); }

private:
    static constexpr std::size_t kKeep = 2000;
    std::deque<Line> lines_;
    std::function<void(const Line&)> sink_;
};

} // namespace bl
