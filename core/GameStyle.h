#pragma once
#include <optional>
#include <string_view>

namespace bl {

// The two ways to begin a game, chosen on the new-game panel and kept under "gamestyle". The harder
// one starts with more money but pays extra bills each day.
class GameStyle {
public:
    static constexpr std::string_view startup = "startup";
    static constexpr std::string_view sstartup = "sstartup";
    static constexpr float startupMoney = 60000.0f;
    static constexpr float sstartupMoney = 70000.0f;

    // The start money of a style; none for anything else (no style was picked).
    static constexpr std::optional<float> startMoney(std::string_view style) {
        if (style == startup) return startupMoney;
        if (style == sstartup) return sstartupMoney;
        return std::nullopt;
    }
};

} // namespace bl
