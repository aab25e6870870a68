#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bl {

// A sound file that cannot be used: unreadable, not a WAV file, cut short, or in an encoding the
// game does not play. Thrown while the clip table is read at start; what() is one line naming the
// file:
//   FILE: message
class SoundFileError : public std::runtime_error {
public:
    SoundFileError(std::filesystem::path file, std::string message)
        : std::runtime_error(file.string() + ": " + message), file_(std::move(file)), message_(std::move(message)) {}

    const std::filesystem::path& file() const { return file_; }
    const std::string& message() const { return message_; }

private:
    std::filesystem::path file_;
    std::string message_;
};

} // namespace bl
