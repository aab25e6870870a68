#pragma once
#include <functional>
#include <string>

namespace bl {

// How folders below the desktop message the player: the error box, the warning banner and mail. The
// desktop fills it at start-up; before that (or without a desktop) messages go nowhere.
class MessagePort {
public:
    // Each returns whether the message reached a facility of the scene.
    std::function<bool(const std::string& text)> onError;
    std::function<bool(const std::string& text)> onWarning;
    std::function<bool(const std::string& sender, const std::string& content)> onMail;

    bool error(const std::string& text) const;
    bool warning(const std::string& text) const;
    bool mail(const std::string& sender, const std::string& content) const;
};

} // namespace bl
